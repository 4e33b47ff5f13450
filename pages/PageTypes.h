#pragma once
// The registration list of the app's pages: each page class with the click handlers that its
// layout may name.

namespace Kit {
class TypeRegistry;
}

namespace Tallowbrook {

void RegisterPageTypes(Kit::TypeRegistry& registry);

}  // namespace Tallowbrook
