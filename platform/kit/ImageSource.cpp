/*
 * Builds embedded-resource image sources, using the app's assembly when no assembly is given.
 */
#include "platform/kit/ImageSource.h"

#include "platform/kit/EmbeddedResourceImageSource.h"

namespace Kit {

std::shared_ptr<EmbeddedResourceImageSource> ImageSource::FromResource(
    std::string resourceName, const Runtime::Assembly* sourceAssembly) {
    // The new source keeps the assembly's address, so that assembly must outlive it.
    return std::make_shared<EmbeddedResourceImageSource>(
        std::move(resourceName),
        sourceAssembly != nullptr ? *sourceAssembly : Runtime::Assembly::App());
}

}  // namespace Kit
