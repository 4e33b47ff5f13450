// The markup-extension half of LayoutBuilder: {StaticResource}, {Binding}, {x:Reference},
// {x:Type}, {x:Null}, {RelativeSource} and the registered extension classes.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/kit/Application.h"
#include "platform/kit/IValueConverter.h"
#include "platform/kit/LayoutBuilder.h"
#include "platform/kit/RelativeSource.h"
#include "platform/kit/TypeReference.h"

namespace Kit {
namespace {

// Asked for every element: the length sorts out nearly all of them before any text compare.
bool IsBuiltIn(std::string_view kind) {
    // The six built-in kinds fall into four lengths, so a kind of any other length returns false
    // without a text compare. "x:Type" and "x:Null" share 6, and "StaticResource" and
    // "RelativeSource" share 14.
    switch (kind.size()) {
        case 6:
            return kind.front() == 'x' && (kind == "x:Type" || kind == "x:Null");
        case 7:
            return kind == "Binding";
        case 11:
            return kind.front() == 'x' && kind == "x:Reference";
        case 14:
            return kind == "StaticResource" || kind == "RelativeSource";
        default:
            return false;
    }
}

// MakeBinding casts a name's position here straight to BindingMode, so this order has to follow
// that enum's values: "OneWay" at index 2 becomes BindingMode value 2.
constexpr std::array<std::string_view, 5> kModeNames{"Default", "TwoWay", "OneWay",
                                                     "OneWayToSource", "OneTime"};

}  // namespace

// Parses text that IsMarkup. On malformed text it reports through Fail at ErrorAt(), the spot
// inside text where MarkupSyntax stopped, and quotes the whole text in the message.
MarkupSyntax LayoutBuilder::ParseMarkup(std::string_view text) {
    MarkupSyntax markup;
    if (!markup.Parse(text)) {
        Fail(LayoutError::BadValue, markup.ErrorAt(),
             fmt::format("{} in \"{}\"", markup.Error(), text));
    }
    return markup;
}

// Turns an element written as an extension, such as <StaticResource Key="Brand"/>, into markup
// whose named arguments are its attributes. For any other element name it returns false and leaves
// markup untouched.
bool LayoutBuilder::ElementMarkup(const LayoutNode& node, std::string_view name,
                                  MarkupSyntax& markup) {
    if (!IsBuiltIn(MarkupSyntax::KindOf(name))) {
        return false;
    }
    markup.SetName(name);
    for (const LayoutAttribute& attribute : node.Attributes) {
        if (attribute.Name.starts_with("x:")) {
            continue;  // x:Key and the like belong to the element, not the extension
        }
        // Add refuses once MaxArguments (8) are held, so a ninth attribute outside x: fails here.
        if (!markup.Add(attribute.Name, attribute.Value)) {
            Fail(LayoutError::BadValue, attribute.Name, "too many markup extension arguments");
        }
    }
    return true;
}

// A Binding is attached at once, or queued in forwards_ when its Source is an x:Reference to an
// element not yet registered. A bare x:Reference to such an element is queued for ResolveForwards,
// and every other extension is evaluated and assigned now.
void LayoutBuilder::SetMarkup(Runtime::ObjectBase& object, const ClassInfo::Member& member,
                              std::string_view memberName, const MarkupSyntax& markup,
                              std::string_view where) {
    const std::string_view kind = markup.Kind();
    if (kind == "Binding") {
        std::string_view forward;
        std::shared_ptr<Kit::Binding> binding = MakeBinding(markup, forward);
        if (forward.empty()) {
            SetBinding(object, member, memberName, std::move(binding), where);
        } else {
            forwards_.push_back({&object, &member, memberName, std::move(binding), forward});
        }
        return;
    }
    if (const std::string_view name = ForwardName(markup); !name.empty()) {
        forwards_.push_back({&object, &member, memberName, nullptr, name});
        return;
    }
    // A text result is read as the member's type through ReadText when that type cannot hold a
    // string; with no ValueType the value goes on unchanged.
    Runtime::Object value = Evaluate(markup, where);
    if (member.ValueType != nullptr && value.Is<std::string>() &&
        !member.ValueType->IsAssignableFrom(Runtime::TypeOf<std::string>())) {
        value = ReadText(value.Unbox<std::string>(), *member.ValueType, where);
    }
    Assign(object, member, memberName, std::move(value), where);
}

// The argument lambda takes the named argument or else the first positional one, so
// {StaticResource Brand} and {StaticResource Key=Brand} both look up "Brand". A missing argument
// fails with the kind and the argument's name.
Runtime::Object LayoutBuilder::Evaluate(const MarkupSyntax& markup, std::string_view where) {
    const std::string_view kind = markup.Kind();
    bool found = false;
    const auto argument = [&](std::string_view name) {
        const std::string_view value = markup.Find(name, 0, found);
        if (!found) {
            Fail(LayoutError::BadValue, where, fmt::format("{} needs its {}", kind, name));
        }
        return value;
    };
    if (kind == "StaticResource") {
        return StaticResource(argument("Key"), where);
    }
    if (kind == "x:Reference") {
        return Reference(argument("Name"), where);
    }
    if (kind == "x:Type") {
        return TypeOf(argument("TypeName"), where);
    }
    if (kind == "x:Null") {
        return {};
    }
    if (kind == "RelativeSource") {
        const std::string_view mode = argument("Mode");
        if (mode != "Self") {
            Fail(LayoutError::BadValue, mode,
                 fmt::format("RelativeSource {} is not supported; only Self is", mode));
        }
        return RelativeSource::Self();
    }
    // SetMarkup handles a Binding before it would reach Evaluate, so one arriving here came by
    // another path, such as ValueOf, where no bindable property can take it.
    if (kind == "Binding") {
        Fail(LayoutError::BadValue, where,
             "a Binding can only be the value of a bindable property");
    }
    return Extension(markup, where);
}

// Text that IsMarkup is evaluated and its value returned without conversion to type. Other text is
// read as type after Literal drops an escaping "{}", so "{}{x}" is read as "{x}".
Runtime::Object LayoutBuilder::ValueOf(std::string_view text, const Runtime::Type& type) {
    if (MarkupSyntax::IsMarkup(text)) {
        return Evaluate(ParseMarkup(text), text);
    }
    return ReadText(MarkupSyntax::Literal(text), type, text);
}

// Reads each argument into a new Binding in order. forwardName is written only for a Source that
// is an x:Reference to a name not yet registered, and then the source stays unset for
// ResolveForwards to fill.
std::shared_ptr<Binding> LayoutBuilder::MakeBinding(const MarkupSyntax& markup,
                                                    std::string_view& forwardName) {
    auto binding = std::make_shared<Kit::Binding>();
    std::size_t positional = 0;
    for (std::size_t i = 0; i < markup.Count(); ++i) {
        const MarkupArgument& argument = markup[i];
        std::string_view name = argument.Name;
        if (name.empty()) {
            // The first unnamed argument is the path, as in {Binding Title}; a second one fails.
            if (positional++ > 0) {
                Fail(LayoutError::BadValue, argument.Value,
                     "a Binding takes one positional argument, its path");
            }
            name = "Path";
        }
        if (name == "Path") {
            binding->SetPath(std::string(argument.Value));
        } else if (name == "Mode") {
            const auto* mode = std::find(kModeNames.begin(), kModeNames.end(), argument.Value);
            if (mode == kModeNames.end()) {
                Fail(LayoutError::BadValue, argument.Value,
                     fmt::format("\"{}\" is not a binding mode", argument.Value));
            }
            binding->SetMode(static_cast<BindingMode>(mode - kModeNames.begin()));
        } else if (name == "Converter") {
            const Runtime::Object converter = ValueOf(argument.Value, IValueConverter::ClassType());
            // A null converter, as from {x:Null}, passes this check; any other value must be an
            // IValueConverter.
            if (!converter.IsNull() && !converter.Is<IValueConverter>()) {
                Fail(LayoutError::BadValue, argument.Value,
                     fmt::format("the converter is a {}, not an IValueConverter",
                                 converter.GetType().Name()));
            }
            binding->SetConverter(converter.As<IValueConverter>());
        } else if (name == "ConverterParameter") {
            binding->SetConverterParameter(
                ValueOf(argument.Value, Runtime::ObjectBase::ClassType()));
        } else if (name == "Source" && MarkupSyntax::IsMarkup(argument.Value)) {
            const MarkupSyntax source = ParseMarkup(argument.Value);
            forwardName = ForwardName(source);
            if (forwardName.empty()) {
                binding->SetSource(Evaluate(source, argument.Value));
            }
        } else if (name == "Source") {
            binding->SetSource(std::string(MarkupSyntax::Literal(argument.Value)));
        } else {
            Fail(LayoutError::UnknownProperty, name,
                 fmt::format("Binding has no property \"{}\"", name));
        }
    }
    return binding;
}

void LayoutBuilder::SetBinding(Runtime::ObjectBase& object, const ClassInfo::Member& member,
                               std::string_view memberName, std::shared_ptr<Kit::Binding> binding,
                               std::string_view where) {
    // Checked before the cast below, which is only sound for members of this kind.
    if (member.Kind != ClassInfo::MemberKind::BindableProperty) {
        Fail(LayoutError::BadValue, where,
             fmt::format("{} is not a bindable property and cannot take a Binding", memberName));
    }
    try {
        // Only bindable objects have bindable properties.
        static_cast<BindableObject&>(object).SetBinding(*member.Bindable, std::move(binding));
    } catch (const Runtime::Exception& e) {
        Rethrow(e, where, fmt::format("binding {}", memberName));
    }
}

// Searches scopes_ from the last pushed back to the first, so an inner scope's key hides the same
// key further out, and then the application's resources. An empty key is reported at where.
Runtime::Object LayoutBuilder::StaticResource(std::string_view key, std::string_view where) {
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (const Runtime::Object* value = (*scope)->Find(key)) {
            return *value;
        }
    }
    if (const Application* application = Application::Current()) {
        if (const Runtime::Object* value = application->Resources().Find(key)) {
            return *value;
        }
    }
    Fail(LayoutError::UnknownResourceKey, key.empty() ? where : key,
         fmt::format("no resource has the key \"{}\"", key));
}

Runtime::Object LayoutBuilder::Reference(std::string_view name, std::string_view where) {
    // Sees only elements already registered in names_. SetMarkup and MakeBinding divert references
    // to later elements into forwards_ first, but other paths fail here.
    std::shared_ptr<Runtime::ObjectBase> element = names_->FindByName(name);
    if (!element) {
        Fail(LayoutError::UnknownReference, name.empty() ? where : name,
             fmt::format("no element is named \"{}\"", name));
    }
    return element;
}

// Looks the class up by its kind, so "app:Entry" finds Entry. A generic class or an unknown kind
// falls back to FindTypeArgument with the full name, and the type found is returned wrapped in a
// TypeReference.
Runtime::Object LayoutBuilder::TypeOf(std::string_view name, std::string_view where) {
    const ClassInfo* info = registry_.FindClass(MarkupSyntax::KindOf(name));
    const Runtime::Type* type =
        info != nullptr && !info->IsGeneric() ? &info->Type() : registry_.FindTypeArgument(name);
    if (type == nullptr) {
        Fail(LayoutError::UnknownClass, name.empty() ? where : name,
             fmt::format("unknown class \"{}\"", name));
    }
    return std::make_shared<TypeReference>(*type);
}

// Resolves the extension class, creates it, sets each argument through ValueOf with the member's
// type, and returns what Provide gets from it.
Runtime::Object LayoutBuilder::Extension(const MarkupSyntax& markup, std::string_view where) {
    const std::string_view name = markup.Name();
    const std::string_view kind = markup.Kind();
    // {app:EmbeddedImage} names the class EmbeddedImageExtension, or else EmbeddedImage.
    constexpr std::string_view suffix = "Extension";
    std::array<char, 64> buffer{};
    const ClassInfo* info = nullptr;
    // The suffixed name is built in a 64-byte buffer, so a kind longer than 55 characters skips
    // that lookup and is found only as written; "EmbeddedImage" needs 22.
    if (kind.size() + suffix.size() <= buffer.size()) {
        std::copy(suffix.begin(), suffix.end(), std::copy(kind.begin(), kind.end(), buffer.data()));
        info = registry_.FindClass(std::string_view(buffer.data(), kind.size() + suffix.size()));
    }
    if (info == nullptr) {
        info = registry_.FindClass(kind);
    }
    if (info == nullptr) {
        Fail(LayoutError::UnknownClass, name, fmt::format("unknown markup extension \"{}\"", name));
    }
    if (!info->IsCreatable() || !info->IsMarkupExtension()) {
        Fail(LayoutError::BadValue, name,
             fmt::format("{} is not a markup extension", info->Name()));
    }
    std::shared_ptr<Runtime::ObjectBase> extension;
    try {
        extension = info->Create();
    } catch (const Runtime::Exception& e) {
        Rethrow(e, name, fmt::format("creating a {}", info->Name()));
    }
    std::size_t positional = 0;
    for (std::size_t i = 0; i < markup.Count(); ++i) {
        const MarkupArgument& argument = markup[i];
        std::string_view memberName = argument.Name;
        if (memberName.empty()) {
            memberName = info->ContentName();
            // An unnamed argument sets the class's content property. A class without one, or a
            // second unnamed argument, fails.
            if (memberName.empty() || positional++ > 0) {
                Fail(LayoutError::BadValue, argument.Value,
                     fmt::format("{} takes no positional argument here", info->Name()));
            }
        }
        const ClassInfo::Member* member = info->FindMember(memberName);
        if (member == nullptr || member->ValueType == nullptr) {
            Fail(LayoutError::UnknownProperty, argument.Name.empty() ? argument.Value : memberName,
                 fmt::format("{} has no property \"{}\"", info->Name(), memberName));
        }
        Assign(*extension, *member, memberName, ValueOf(argument.Value, *member->ValueType),
               argument.Value);
    }
    return Provide(*info, *extension, where);
}

// Runs the class's Provide on the configured extension; a runtime error is rethrown with where and
// the class name attached.
Runtime::Object LayoutBuilder::Provide(const ClassInfo& info, Runtime::ObjectBase& extension,
                                       std::string_view where) {
    try {
        return info.Provide(extension);
    } catch (const Runtime::Exception& e) {
        Rethrow(e, where, fmt::format("providing the value of {}", info.Name()));
    }
}

// Gives the name of an x:Reference whose element is not registered yet. It is empty for any other
// extension, for a registered name, or when the Name argument is missing, which Evaluate then
// reports.
std::string_view LayoutBuilder::ForwardName(const MarkupSyntax& markup) {
    if (markup.Kind() != "x:Reference") {
        return {};
    }
    bool found = false;
    const std::string_view name = markup.Find("Name", 0, found);
    return found && !names_->FindByName(name) ? name : std::string_view();
}

// Looks each queued name up again, in the order queued, so it only helps after the elements named
// further down have registered. A binding takes the element as its source and is then attached,
// other entries assign it, and a name still unknown fails.
void LayoutBuilder::ResolveForwards() {
    for (const Forward& forward : forwards_) {
        std::shared_ptr<Runtime::ObjectBase> element = names_->FindByName(forward.Name);
        if (!element) {
            Fail(LayoutError::UnknownReference, forward.Name,
                 fmt::format("no element is named \"{}\"", forward.Name));
        }
        if (forward.Binding) {
            forward.Binding->SetSource(std::move(element));
            SetBinding(*forward.Target, *forward.Member, forward.MemberName, forward.Binding,
                       forward.Name);
        } else {
            Assign(*forward.Target, *forward.Member, forward.MemberName, std::move(element),
                   forward.Name);
        }
    }
}

}  // namespace Kit
