#pragma once
// The behaviours' registration list: the behaviour classes that layouts may name.

namespace Kit {
class TypeRegistry;
}

namespace Tallowbrook {

// Registers the nine behaviours under their class names; their bindable properties are found by
// name. Throws ArgumentException when one of the names is taken.
void RegisterBehaviourTypes(Kit::TypeRegistry& registry);

}  // namespace Tallowbrook
