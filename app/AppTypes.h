#pragma once
// The app's one registration list: every class the layouts may name, with its members.

namespace Kit {
class TypeRegistry;
}

namespace Tallowbrook {

// Registers the app's own classes (application delegate, pages, behaviours, converters) with the
// layout loader's registry and with the platform's delegate registry. Call once, before launch.
void RegisterAppTypes(Kit::TypeRegistry& registry);

}  // namespace Tallowbrook
