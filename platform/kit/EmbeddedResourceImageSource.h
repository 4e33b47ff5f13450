#pragma once
// An image source that names an embedded resource of an assembly.

#include "platform/kit/ImageSource.h"

namespace Kit {

class EmbeddedResourceImageSource : public ImageSource {
    TB_OBJECT(EmbeddedResourceImageSource, ImageSource, "EmbeddedResourceImageSource")

public:
    EmbeddedResourceImageSource(std::string resourceName, const Runtime::Assembly& assembly)
        : resourceName_(std::move(resourceName)), assembly_(&assembly) {}

    const std::string& ResourceName() const { return resourceName_; }
    const Runtime::Assembly& Assembly() const { return *assembly_; }

private:
    std::string resourceName_;
    const Runtime::Assembly* assembly_;
};

}  // namespace Kit
