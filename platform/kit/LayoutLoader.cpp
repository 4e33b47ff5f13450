#include "platform/kit/LayoutLoader.h"

#include <fmt/format.h>

#include "platform/kit/LayoutBuilder.h"
#include "platform/kit/LayoutLoadException.h"
#include "platform/kit/TypeRegistry.h"

namespace Kit {

void LayoutLoader::Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass) {
    Load(owner, ownerClass, Runtime::Assembly::App());
}

void LayoutLoader::Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass,
                        const Runtime::Assembly& assembly) {
    const std::string name = ResourceName(ownerClass, assembly);
    const Runtime::ResourceEntry* entry = assembly.Find(name);
    if (entry == nullptr) {
        throw LayoutLoadException(LayoutError::MissingLayout, name, 0, 0,
                                  fmt::format("no embedded layout for {}", ownerClass.Name()));
    }
    const std::string_view text(reinterpret_cast<const char*>(entry->Data), entry->Size);
    Load(owner, ownerClass, text, name);
}

void LayoutLoader::Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass,
                        std::string_view text, std::string_view resourceName) {
    LayoutBuilder builder(TypeRegistry::Instance(), text, resourceName);
    builder.Build(owner, ownerClass);
}

std::string LayoutLoader::ResourceName(const Runtime::Type& ownerClass,
                                       const Runtime::Assembly& assembly) {
    const std::string_view name = ownerClass.Name();
    const std::size_t dot = name.rfind('.');
    const std::string_view className = dot == std::string_view::npos ? name : name.substr(dot + 1);
    std::string resourceName;
    resourceName.reserve(assembly.Name().size() + className.size() + 13);
    resourceName.append(assembly.Name()).append(".layouts.").append(className).append(".xml");
    return resourceName;
}

}  // namespace Kit
