#include "platform/ios/Forms.h"

#include "platform/kit/TypeRegistry.h"

namespace Ios {

// The process-wide registry declares the kit's classes when it is first used.
void Forms::Init() {
    Kit::TypeRegistry::Instance();
}

}  // namespace Ios
