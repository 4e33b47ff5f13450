#pragma once
// Builds an object (a page, the application) from its class's layout: an XML document among the
// embedded resources that creates the object's content, resources, bindings, behaviours and
// gesture recognizers, connects its events to the owner's handlers and names its elements.
// A class's layout is parsed on its first load into a tree kept for the next ones;
// a layout given as text is parsed on every load. Main thread only.

#include <string>
#include <string_view>

#include "platform/runtime/Assembly.h"
#include "platform/runtime/ObjectBase.h"
#include "platform/runtime/Type.h"

namespace Kit {

class LayoutLoader {
public:
    // Loads "<assembly>.layouts.<ClassName>.xml" of the app's assembly into owner, where
    // ClassName is the last dot-separated part of ownerClass's name. Throws LayoutLoadException.
    static void Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass);
    // The same, from the resources of assembly. Throws LayoutLoadException.
    static void Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass,
                     const Runtime::Assembly& assembly);
    // Loads layout text into owner; resourceName names the text in errors. Throws
    // LayoutLoadException.
    static void Load(Runtime::ObjectBase& owner, const Runtime::Type& ownerClass,
                     std::string_view text, std::string_view resourceName = "layout");

    // The resource name of ownerClass's layout in assembly.
    static std::string ResourceName(const Runtime::Type& ownerClass,
                                    const Runtime::Assembly& assembly);
};

}  // namespace Kit
