/*
 * Finds, parses and applies the layout of an owner's class. The one-argument overload keeps one
 * parsed layout per class, from the app assembly, in a process-wide deque. The other overloads
 * parse again on every call. The resource name is derived from the class name, and a missing
 * resource fails with MissingLayout and no place. Each load gets a fresh LayoutBuilder.
 */
#include "platform/kit/LayoutLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <string>

#include "platform/kit/LayoutBuilder.h"
#include "platform/kit/LayoutLoadException.h"
#include "platform/kit/ParsedLayout.h"
#include "platform/kit/TypeRegistry.h"

namespace Kit {

namespace {

// Each class's layout, parsed on its first load: pages of one class are made again and again, and
// there are a few classes. A deque keeps each in place while a nested load adds another.
struct KnownLayout {
    KnownLayout(const Runtime::Type& ownerClass, std::string_view text, std::string_view name)
        : Class(&ownerClass), Layout(text, name) {}

    const Runtime::Type* Class;
    ParsedLayout Layout;
};

std::deque<KnownLayout>& KnownLayouts() {
    // Created on first call, and entries are never removed, so a cached layout stays in place for
    // the rest of the process.
    static std::deque<KnownLayout> known;
    return known;
}

std::string_view LayoutText(const Runtime::Type& ownerClass, const Runtime::Assembly& assembly,
                            const std::string& name) {
    const Runtime::ResourceEntry* entry = assembly.Find(name);
    if (entry == nullptr) {
        throw LayoutLoadException(LayoutError::MissingLayout, name, 0, 0,
                                  fmt::format("no embedded layout for {}", ownerClass.Name()));
    }
    // The view points at the resource's bytes without copying them.
    return {reinterpret_cast<const char*>(entry->Data), entry->Size};
}

void Build(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass,
           const ParsedLayout& layout) {
    // A builder holds the state of one load, so each call makes its own.
    LayoutBuilder builder(TypeRegistry::Instance(), layout);
    builder.Build(owner, ownerClass);
}

}  // namespace

void LayoutLoader::Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass) {
    std::deque<KnownLayout>& known = KnownLayouts();
    const auto found = std::find_if(known.begin(), known.end(), [&](const KnownLayout& layout) {
        // Classes are matched by the address of their Type, giving one entry per class.
        return layout.Class == &ownerClass;
    });
    const KnownLayout* layout = found != known.end() ? &*found : nullptr;
    if (layout == nullptr) {
        const Runtime::Assembly& app = Runtime::Assembly::App();
        const std::string name = ResourceName(ownerClass, app);
        // The text is found before emplace_back runs, so a missing resource caches nothing. Adding
        // to the end of a deque leaves existing entries where they are, so a nested load does not
        // move a layout that an outer load is still using.
        layout = &known.emplace_back(ownerClass, LayoutText(ownerClass, app, name), name);
    }
    Build(owner, ownerClass, layout->Layout);
}

void LayoutLoader::Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass,
                        const Runtime::Assembly& assembly) {
    const std::string name = ResourceName(ownerClass, assembly);
    Load(owner, ownerClass, LayoutText(ownerClass, assembly, name), name);
}

void LayoutLoader::Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass,
                        std::string_view text, std::string_view resourceName) {
    // The temporary ParsedLayout lives until the end of this statement, which covers the whole
    // build.
    Build(owner, ownerClass, ParsedLayout(text, resourceName));
}

std::string LayoutLoader::ResourceName(const Runtime::Type& ownerClass,
                                       const Runtime::Assembly& assembly) {
    const std::string_view name = ownerClass.Name();
    // Only the part after the last dot is used. Class "App.Pages.MainPage" in assembly "App" gives
    // "App.layouts.MainPage.xml", and the 13 reserved characters are ".layouts." (9) plus ".xml"
    // (4).
    const std::size_t dot = name.rfind('.');
    const std::string_view className = dot == std::string_view::npos ? name : name.substr(dot + 1);
    std::string resourceName;
    resourceName.reserve(assembly.Name().size() + className.size() + 13);
    resourceName.append(assembly.Name()).append(".layouts.").append(className).append(".xml");
    return resourceName;
}

}  // namespace Kit
