#pragma once
// One load of one layout into one owner: walks the parsed layout, creates and configures the
// elements, evaluates markup extensions, and turns every failure into a LayoutLoadException at
// its place in the text. Used by LayoutLoader; lives for one load.

#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/Binding.h"
#include "platform/kit/ClassInfo.h"
#include "platform/kit/LayoutLoadException.h"
#include "platform/kit/MarkupSyntax.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/ParsedLayout.h"
#include "platform/kit/ResourceDictionary.h"
#include "platform/kit/TypeRegistry.h"

namespace Kit {

class LayoutBuilder {
public:
    // layout must outlive the builder.
    LayoutBuilder(TypeRegistry& registry, const ParsedLayout& layout);
    LayoutBuilder(const LayoutBuilder&) = delete;
    LayoutBuilder& operator=(const LayoutBuilder&) = delete;

    // Builds owner, an instance of ownerClass, from the layout. Throws LayoutLoadException.
    void Build(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass);

private:
    // Work left until the tree is built: a binding or a value whose x:Reference names an
    // element further on.
    struct Forward {
        Runtime::ObjectBase* Target;
        const ClassInfo::Member* Member;
        std::string_view MemberName;
        std::shared_ptr<Kit::Binding> Binding;  // null for a plain reference
        std::string_view Name;
    };

    // Elements (LayoutBuilder.cpp).
    void BuildRoot(const LayoutNode& root, const Runtime::Type& ownerClass);
    // An element's value: a markup extension element's, or BuildObject's.
    Runtime::Object BuildElement(const LayoutNode& node);
    // The object that an element of a class describes, or the value it provides.
    Runtime::Object BuildObject(const LayoutNode& node, std::string_view name);
    Runtime::Object BuildPrimitive(const LayoutNode& node, std::string_view typeName);
    const ClassInfo& ClassOf(const LayoutNode& node, std::string_view name);
    void Populate(Runtime::ObjectBase& object, const std::shared_ptr<Runtime::ObjectBase>& shared,
                  const ClassInfo& info, const LayoutNode& node, std::string_view name);
    // attributeName is "x:Name" as it stands in the text, name its value.
    void Register(const std::shared_ptr<Runtime::ObjectBase>& element,
                  std::string_view attributeName, std::string_view name);
    void SetAttribute(Runtime::ObjectBase& object, const ClassInfo& info, std::string_view name,
                      std::string_view value);
    void SetPropertyElement(Runtime::ObjectBase& object, const ClassInfo& info,
                            const LayoutNode& node, std::string_view name);
    // Gives member one child of its element (or of its property element): an element, a
    // markup extension element or text; where is its name or its text. count counts the
    // values given so far.
    void SetChild(Runtime::ObjectBase& object, const ClassInfo::Member& member,
                  std::string_view memberName, const LayoutNode& child, std::string_view where,
                  int& count);
    void FillResources(Runtime::ObjectBase& object, const ClassInfo::Member* member,
                       const LayoutNode& node);
    void FillDictionary(ResourceDictionary& dictionary, const LayoutNode& node);
    void Connect(Runtime::ObjectBase& object, const ClassInfo::Member& event,
                 std::string_view eventName, std::string_view handlerName);
    void Assign(Runtime::ObjectBase& object, const ClassInfo::Member& member,
                std::string_view memberName, Runtime::Object value, std::string_view where);
    Runtime::Object ReadText(std::string_view text, const Runtime::Type& type,
                             std::string_view where);

    // Markup extensions (LayoutMarkup.cpp).
    void SetMarkup(Runtime::ObjectBase& object, const ClassInfo::Member& member,
                   std::string_view memberName, const MarkupSyntax& markup, std::string_view where);
    MarkupSyntax ParseMarkup(std::string_view text);
    bool ElementMarkup(const LayoutNode& node, std::string_view name, MarkupSyntax& markup);
    Runtime::Object Evaluate(const MarkupSyntax& markup, std::string_view where);
    Runtime::Object ValueOf(std::string_view text, const Runtime::Type& type);
    std::shared_ptr<Kit::Binding> MakeBinding(const MarkupSyntax& markup,
                                              std::string_view& forwardName);
    void SetBinding(Runtime::ObjectBase& object, const ClassInfo::Member& member,
                    std::string_view memberName, std::shared_ptr<Kit::Binding> binding,
                    std::string_view where);
    Runtime::Object StaticResource(std::string_view key, std::string_view where);
    Runtime::Object Reference(std::string_view name, std::string_view where);
    Runtime::Object TypeOf(std::string_view name, std::string_view where);
    Runtime::Object Extension(const MarkupSyntax& markup, std::string_view where);
    Runtime::Object Provide(const ClassInfo& info, Runtime::ObjectBase& extension,
                            std::string_view where);
    // The name that markup, an x:Reference, names when no element has it yet; else empty.
    std::string_view ForwardName(const MarkupSyntax& markup);
    void ResolveForwards();

    // Errors.
    [[noreturn]] void Fail(LayoutError error, std::string_view where,
                           std::string description) const;
    [[noreturn]] void Rethrow(const Runtime::Exception& exception, std::string_view where,
                              std::string_view doing) const;

    TypeRegistry& registry_;
    const ParsedLayout& layout_;
    Runtime::ObjectBase* owner_ = nullptr;
    const ClassInfo* ownerInfo_ = nullptr;
    NameScope* names_ = nullptr;
    // Dictionaries in reach of the element being built, innermost last.
    std::vector<const ResourceDictionary*> scopes_;
    // Dictionaries of elements that declare none of their own; needed only while loading.
    std::forward_list<ResourceDictionary> ownDictionaries_;
    std::vector<Forward> forwards_;
    // The element being built: the place of an error that has no better one.
    std::string_view place_;
};

}  // namespace Kit
