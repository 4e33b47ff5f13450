#include "platform/kit/KitTypes.h"

#include "platform/kit/TypeRegistry.h"

namespace Kit {

void RegisterKitTypes(TypeRegistry& registry) {
    registry.TypeArgument("Color", Runtime::TypeOf<Runtime::Color>());
}

}  // namespace Kit
