/*
 * Turns a parsed layout into a configured object tree on an owner that already exists. Build fixes
 * the owner, its class info and its name scope, and BuildRoot checks the root tag against the
 * owner's class. Populate then walks each element in order: the leading Resources property
 * elements, then the attributes, then the property elements and content children. It recurses
 * through SetChild and BuildObject for nested elements. Markup extensions and x:Reference values
 * that point ahead are handled by the markup functions, and ResolveForwards runs once the whole
 * tree exists. place_ and scopes_ are shared state that is saved and restored around each element,
 * and every failure goes through Fail.
 */
#include "platform/kit/LayoutBuilder.h"

#include <fmt/format.h>

#include "platform/kit/LayoutText.h"
#include "platform/kit/TextValueReader.h"

namespace Kit {
namespace {

using LayoutText::LocalName;

// Matches "xmlns" exactly or "xmlns:" plus a prefix, so an attribute named "xmlnsFoo" is not
// skipped.
bool IsNamespaceDeclaration(std::string_view name) {
    return name == "xmlns" || name.starts_with("xmlns:");
}

// A property element is named "Class.Member".
bool IsPropertyElement(std::string_view name) {
    // The dot is looked for in the local part of the tag, so "Label.TextColor" counts as a
    // property element and "Label" does not.
    return LayoutText::Find(LocalName(name), '.') != std::string_view::npos;
}

bool IsResourcesElement(std::string_view name) {
    // For example, "Grid.Resources" qualifies, while a bare "Resources" has no dot and does not.
    return IsPropertyElement(name) && name.ends_with(".Resources");
}

std::string_view DisplayName(const ClassInfo& info) {
    // Falls back to the runtime type's name when the class info has no name of its own.
    return info.Name().empty() ? std::string_view(info.Type().Name()) : info.Name();
}

}  // namespace

LayoutBuilder::LayoutBuilder(TypeRegistry& registry, const ParsedLayout& layout)
    : registry_(registry), layout_(layout) {}

// names_ must be set before BuildRoot, because x:Name registration uses it. ResolveForwards must
// come after, because forward references name elements that are built later in the tree. place_
// starts at the root so that early errors point there.
void LayoutBuilder::Build(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass) {
    owner_ = &owner;
    ownerInfo_ = &registry_.InfoFor(owner.GetType());
    const LayoutNode& root = layout_.Root();
    place_ = root.Name;
    try {
        // A Runtime::Exception from the scope lookup becomes a LayoutLoadException placed at the
        // root element.
        names_ = &NameScope::Of(owner);
    } catch (const Runtime::Exception& e) {
        Rethrow(e, place_, "naming the elements");
    }
    BuildRoot(root, ownerClass);
    ResolveForwards();
}

void LayoutBuilder::BuildRoot(const LayoutNode& root, const Runtime::Type& ownerClass) {
    const std::string_view name = root.Name;
    const ClassInfo* info = registry_.FindClass(LocalName(name));
    if (info == nullptr) {
        Fail(LayoutError::UnknownClass, name, fmt::format("unknown class \"{}\"", name));
    }
    // The root tag must name the owner's class or one of its bases. A <View> root for a Label
    // owner passes; a <Label> root for a plain View owner fails.
    if (!info->Type().IsAssignableFrom(ownerClass)) {
        Fail(LayoutError::BadStructure, name,
             fmt::format("the root element <{}> does not stand for a {}", name, ownerClass.Name()));
    }
    // x:Class is optional, but when present it must equal the full name of ownerClass exactly.
    if (const LayoutAttribute* declared = root.Attribute("x:Class");
        declared != nullptr && ownerClass.Name() != declared->Value) {
        Fail(LayoutError::BadStructure, declared->Value,
             fmt::format("x:Class \"{}\" is not the class being loaded, {}", declared->Value,
                         ownerClass.Name()));
    }
    // The root gets a null shared pointer, which is how Register recognises and refuses x:Name on
    // the root.
    Populate(*owner_, nullptr, *ownerInfo_, root, name);
}

Runtime::Object LayoutBuilder::BuildElement(const LayoutNode& node) {
    const std::string_view name = node.Name;
    MarkupSyntax markup;
    if (ElementMarkup(node, name, markup)) {
        return Evaluate(markup, name);
    }
    return BuildObject(node, name);
}

Runtime::Object LayoutBuilder::BuildObject(const LayoutNode& node, std::string_view name) {
    // Tags in the x: namespace are not created as classes. They are read from the element's text
    // as the registered type argument of that name.
    if (name.starts_with("x:")) {
        return BuildPrimitive(node, name);
    }
    const ClassInfo& info = ClassOf(node, name);
    std::shared_ptr<Runtime::ObjectBase> object;
    try {
        object = info.Create();
    } catch (const Runtime::Exception& e) {
        Rethrow(e, name, fmt::format("creating a {}", name));
    }
    Populate(*object, object, info, node, name);
    if (info.IsMarkupExtension()) {
        return Provide(info, *object, name);
    }
    return object;
}

Runtime::Object LayoutBuilder::BuildPrimitive(const LayoutNode& node, std::string_view typeName) {
    const Runtime::Type* type = registry_.FindTypeArgument(typeName);
    // The base object type is refused as if it were unknown.
    if (type == nullptr || type == &Runtime::ObjectBase::ClassType()) {
        Fail(LayoutError::UnknownClass, typeName, fmt::format("unknown class \"{}\"", typeName));
    }
    return ReadText(node.Value, *type, typeName);
}

const ClassInfo& LayoutBuilder::ClassOf(const LayoutNode& node, std::string_view name) {
    const ClassInfo* info = registry_.FindClass(LocalName(name));
    if (info == nullptr) {
        Fail(LayoutError::UnknownClass, name, fmt::format("unknown class \"{}\"", name));
    }
    // A generic class needs x:TypeArguments, whose whole value is looked up as one type argument.
    // The class may have no instance for that argument, which fails with UnknownClass at the
    // argument text.
    if (info->IsGeneric()) {
        const LayoutAttribute* arguments = node.Attribute("x:TypeArguments");
        if (arguments == nullptr) {
            Fail(LayoutError::BadStructure, name, fmt::format("{} needs x:TypeArguments", name));
        }
        const Runtime::Type* argument = registry_.FindTypeArgument(arguments->Value);
        const ClassInfo* instance = argument != nullptr ? info->Instance(*argument) : nullptr;
        if (instance == nullptr) {
            Fail(LayoutError::UnknownClass, arguments->Value,
                 fmt::format("{} has no instance for the type argument \"{}\"", name,
                             arguments->Value));
        }
        info = instance;
    }
    // This check runs after the instance is chosen, so it is the instance's creatability that
    // counts.
    if (!info->IsCreatable()) {
        Fail(LayoutError::BadStructure, name, fmt::format("a {} cannot be created", name));
    }
    return *info;
}

void LayoutBuilder::Populate(Runtime::ObjectBase& object,
                             const std::shared_ptr<Runtime::ObjectBase>& shared,
                             const ClassInfo& info, const LayoutNode& node, std::string_view name) {
    // place_ and the scope depth are saved here and restored at the end. That way the dictionaries
    // this element declares are in reach only for its own attributes and descendants, and later
    // errors point at the parent again.
    const std::string_view outerPlace = place_;
    place_ = name;
    const std::size_t outerScopes = scopes_.size();
    // Resources first, as the attributes may use them; they lead the children by convention.
    const std::span<const LayoutNode> children = node.Children;
    std::size_t next = 0;
    // Only the leading run of Resources elements is handled before the attributes. A text child or
    // any other element ends the run, and a Resources element after that goes through the second
    // loop once the attributes are already set.
    for (; next < children.size(); ++next) {
        const LayoutNode& child = children[next];
        if (!child.IsElement || !IsResourcesElement(child.Name)) {
            break;
        }
        SetPropertyElement(object, info, child, child.Name);
    }
    for (const LayoutAttribute& attribute : node.Attributes) {
        // x:Name registers the shared object, which the root does not have.
        if (attribute.Name == "x:Name") {
            Register(shared, attribute.Name, attribute.Value);
        } else {
            SetAttribute(object, info, attribute.Name, attribute.Value);
        }
    }
    // The content member is looked up only when a first content child appears, so an element
    // without content children never needs a content property.
    const ClassInfo::Member* content = nullptr;
    std::string_view contentName;
    int contentCount = 0;
    for (; next < children.size(); ++next) {
        const LayoutNode& child = children[next];
        // For an element, where is the tag name; for text, it is the text itself. It serves both
        // as the value read and as the place of an error.
        const std::string_view where = child.IsElement ? child.Name : child.Value;
        if (child.IsElement && IsPropertyElement(where)) {
            SetPropertyElement(object, info, child, where);
            continue;
        }
        if (content == nullptr) {
            contentName = info.ContentName();
            content = contentName.empty() ? nullptr : info.FindMember(contentName);
            if (content == nullptr) {
                Fail(LayoutError::BadStructure, where,
                     fmt::format("{} takes no content", DisplayName(info)));
            }
        }
        // contentCount is shared by every content child of this element, so a member that is not a
        // collection accepts a single child in total.
        SetChild(object, *content, contentName, child, where, contentCount);
    }
    // Drops the dictionaries that FillResources pushed for this element's Resources.
    scopes_.resize(outerScopes);
    place_ = outerPlace;
}

void LayoutBuilder::Register(const std::shared_ptr<Runtime::ObjectBase>& element,
                             std::string_view attributeName, std::string_view name) {
    if (!element) {
        Fail(LayoutError::BadStructure, attributeName, "the root element cannot have x:Name");
    }
    if (!names_->TryRegisterName(name, element)) {
        Fail(LayoutError::BadStructure, name, fmt::format("the name \"{}\" is already used", name));
    }
}

void LayoutBuilder::SetAttribute(Runtime::ObjectBase& object, const ClassInfo& info,
                                 std::string_view name, std::string_view value) {
    // Directives and namespace declarations all start with an x; properties hardly ever do.
    if (!name.empty() && name.front() == 'x' && IsNamespaceDeclaration(name)) {
        return;
    }
    if (!name.empty() && name.front() == 'x' && name.starts_with("x:")) {
        // x:TypeArguments is allowed only on a generic instance. ClassOf has already used its
        // value.
        if (name == "x:TypeArguments" && info.TypeArgument() == nullptr) {
            Fail(LayoutError::BadStructure, name,
                 fmt::format("{} takes no type arguments", DisplayName(info)));
        }
        // x:Key is read by FillDictionary and x:Class by BuildRoot, and x:Name never reaches here.
        // Any other directive fails.
        if (name == "x:Key" || name == "x:TypeArguments" || name == "x:Class") {
            return;
        }
        Fail(LayoutError::UnknownProperty, name, fmt::format("unknown directive \"{}\"", name));
    }
    const ClassInfo::Member* member = info.FindMember(name);
    if (member == nullptr) {
        Fail(LayoutError::UnknownProperty, name,
             fmt::format("{} has no property \"{}\"", DisplayName(info), name));
    }
    // Events come first, so a handler name is never taken as markup. Next comes "{...}" markup,
    // and then text conversion, which needs the member's value type.
    if (member->Kind == ClassInfo::MemberKind::Event) {
        Connect(object, *member, name, value);
    } else if (MarkupSyntax::IsMarkup(value)) {
        SetMarkup(object, *member, name, ParseMarkup(value), value);
    } else if (member->ValueType == nullptr) {
        Fail(LayoutError::BadValue, value, fmt::format("{} cannot be set from text", name));
    } else {
        Assign(object, *member, name,
               ReadText(MarkupSyntax::Literal(value), *member->ValueType, value), value);
    }
}

void LayoutBuilder::SetPropertyElement(Runtime::ObjectBase& object, const ClassInfo& info,
                                       const LayoutNode& node, std::string_view name) {
    // Callers pass only names with a dot, so for "Grid.Row" className is "Grid" and memberName is
    // "Row".
    const std::string_view local = LocalName(name);
    const std::size_t dot = local.find('.');
    const std::string_view className = local.substr(0, dot);
    const std::string_view memberName = local.substr(dot + 1);
    const ClassInfo* declaring = registry_.FindClass(className);
    if (declaring == nullptr) {
        Fail(LayoutError::UnknownClass, name, fmt::format("unknown class \"{}\"", className));
    }
    // The declaring class may be a base of the object's class, for example <View.Resources> on a
    // Label. The member itself is then looked up on the object's own class info.
    if (!declaring->Type().IsAssignableFrom(object.GetType())) {
        Fail(LayoutError::BadStructure, name,
             fmt::format("<{}> is not a property of {}", name, DisplayName(info)));
    }
    const ClassInfo::Member* member = info.FindMember(memberName);
    // Resources is handled before the null-member check, because an element without a Resources
    // member still gets a dictionary of its own for the load.
    if (memberName == "Resources") {
        FillResources(object, member, node);
        return;
    }
    if (member == nullptr) {
        Fail(LayoutError::UnknownProperty, name,
             fmt::format("{} has no property \"{}\"", DisplayName(info), memberName));
    }
    // The count is per property element, so a property that is not a collection gets one child
    // here.
    int count = 0;
    for (const LayoutNode& child : node.Children) {
        SetChild(object, *member, memberName, child, child.IsElement ? child.Name : child.Value,
                 count);
    }
}

void LayoutBuilder::SetChild(Runtime::ObjectBase& object, const ClassInfo::Member& member,
                             std::string_view memberName, const LayoutNode& child,
                             std::string_view where, int& count) {
    const bool isElement = child.IsElement;
    if (member.ValueType == nullptr) {
        Fail(LayoutError::BadStructure, where, fmt::format("{} cannot take a value", memberName));
    }
    // The && means only members that are not collections are counted. For those, a second value
    // raises count from 1 to 2 and fails.
    if (member.Kind != ClassInfo::MemberKind::Collection && ++count > 1) {
        Fail(LayoutError::BadStructure, where, fmt::format("{} takes a single value", memberName));
    }
    MarkupSyntax markup;
    // Text is converted to the member's type, a markup extension element is evaluated, and any
    // other element is built as an object.
    if (!isElement) {
        Assign(object, member, memberName, ReadText(where, *member.ValueType, where), where);
    } else if (ElementMarkup(child, where, markup)) {
        SetMarkup(object, member, memberName, markup, where);
    } else {
        Assign(object, member, memberName, BuildObject(child, where), where);
    }
}

void LayoutBuilder::FillResources(Runtime::ObjectBase& object, const ClassInfo::Member* member,
                                  const LayoutNode& node) {
    ResourceDictionary* dictionary = nullptr;
    if (member == nullptr) {
        // A forward_list keeps the address of each dictionary stable as more are added, and the
        // dictionaries live as long as the builder.
        dictionary = &ownDictionaries_.emplace_front();
    } else if (member->Kind == ClassInfo::MemberKind::Resources) {
        dictionary = &member->ResourcesOf(object);
    } else {
        Fail(LayoutError::BadStructure, node.Name,
             fmt::format("<{}> is not a resource dictionary", node.Name));
    }
    // In reach at once: a resource may use the ones before it.
    scopes_.push_back(dictionary);
    FillDictionary(*dictionary, node);
}

void LayoutBuilder::FillDictionary(ResourceDictionary& dictionary, const LayoutNode& node) {
    for (const LayoutNode& child : node.Children) {
        if (!child.IsElement) {
            continue;
        }
        // A nested ResourceDictionary element adds to the same dictionary, so its keys also count
        // for the duplicate check.
        if (LocalName(child.Name) == "ResourceDictionary") {
            FillDictionary(dictionary, child);
            continue;
        }
        const LayoutAttribute* key = child.Attribute("x:Key");
        if (key == nullptr) {
            Fail(LayoutError::BadStructure, child.Name,
                 fmt::format("the resource <{}> has no x:Key", child.Name));
        }
        if (dictionary.ContainsKey(key->Value)) {
            Fail(LayoutError::BadStructure, key->Value,
                 fmt::format("the resource key \"{}\" is already used", key->Value));
        }
        // Built only after the key checks. BuildElement lets a resource be a markup extension
        // element too.
        dictionary.Add(std::string(key->Value), BuildElement(child));
    }
}

void LayoutBuilder::Connect(Runtime::ObjectBase& object, const ClassInfo::Member& event,
                            std::string_view eventName, std::string_view handlerName) {
    // Handlers are looked up on the owner's class, not on the element's, and are subscribed with
    // the owner as receiver.
    const ClassInfo::Handler* handler = ownerInfo_->FindHandler(handlerName);
    if (handler == nullptr) {
        Fail(LayoutError::UnknownHandler, handlerName,
             fmt::format("{} has no handler \"{}\" for the event {}", owner_->GetType().Name(),
                         handlerName, eventName));
    }
    // The two signatures are compared by value. A handler of the right name but different
    // arguments fails with UnknownHandler.
    if (*handler->Signature != *event.Signature) {
        Fail(LayoutError::UnknownHandler, handlerName,
             fmt::format("the handler \"{}\" does not take the arguments of the event {}",
                         handlerName, eventName));
    }
    handler->Subscribe(event.EventOf(object), *owner_);
}

void LayoutBuilder::Assign(Runtime::ObjectBase& object, const ClassInfo::Member& member,
                           std::string_view memberName, Runtime::Object value,
                           std::string_view where) {
    try {
        // Event and Resources members leave the switch and fail after the try, because neither can
        // take a value.
        switch (member.Kind) {
            case ClassInfo::MemberKind::BindableProperty:
                // Only bindable objects have bindable properties.
                static_cast<BindableObject&>(object).SetValue(*member.Bindable, std::move(value));
                return;
            case ClassInfo::MemberKind::Property:
            case ClassInfo::MemberKind::Collection:
                member.Set(object, std::move(value));
                return;
            case ClassInfo::MemberKind::Event:
            case ClassInfo::MemberKind::Resources:
                break;
        }
    } catch (const LayoutLoadException&) {
        throw;
    } catch (const Runtime::Exception& e) {
        Rethrow(e, where, fmt::format("setting {}", memberName));
    }
    Fail(LayoutError::BadStructure, where, fmt::format("{} cannot take a value", memberName));
}

Runtime::Object LayoutBuilder::ReadText(std::string_view text, const Runtime::Type& type,
                                        std::string_view where) {
    Runtime::Object value;
    // On failure the message quotes the text and the target type, for example "\"abc\" is not a
    // valid double".
    if (!TextValueReader::Read(text, type, registry_, value)) {
        Fail(LayoutError::BadValue, where,
             fmt::format("\"{}\" is not a valid {}", text, type.Name()));
    }
    return value;
}

void LayoutBuilder::Fail(LayoutError error, std::string_view where, std::string description) const {
    // Only a view into the layout's own text can be located, so a string built here falls back to
    // place_, the element being built.
    throw layout_.Error(error, layout_.Contains(where) ? where : place_, std::move(description));
}

void LayoutBuilder::Rethrow(const Runtime::Exception& exception, std::string_view where,
                            std::string_view doing) const {
    // Always reported as BadValue, for example "creating a Grid failed: " followed by the
    // exception's text.
    Fail(LayoutError::BadValue, where,
         fmt::format("{} failed: {}", doing, Runtime::ExceptionText(exception)));
}

}  // namespace Kit
