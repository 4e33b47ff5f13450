#include "platform/ios/CachedImageRenderer.h"

#include "platform/images/ImageService.h"

namespace Ios {

void CachedImageRenderer::Init() {
    // The returned reference is not needed; the call only constructs the static service on first
    // use.
    Images::ImageService::Instance();
}

}  // namespace Ios
