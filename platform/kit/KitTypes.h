#pragma once
// The kit's registration list: every kit class that layouts may name, with its members.

namespace Kit {

class TypeRegistry;

// Registers the kit's classes, their type converters and type argument names. The process-wide
// registry runs it on first use.
void RegisterKitTypes(TypeRegistry& registry);

}  // namespace Kit
