#pragma once
// Where an image's pixels come from. Making a source loads nothing; the front end loads it when
// it shows the image.

#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/Assembly.h"
#include "platform/runtime/ObjectBase.h"

namespace Kit {

class EmbeddedResourceImageSource;

class ImageSource : public Runtime::ObjectBase {
    TB_OBJECT(ImageSource, Runtime::ObjectBase, "ImageSource")

public:
    // A source for the embedded resource resourceName of sourceAssembly, or of the app's own
    // assembly when none is given. Never fails: a missing resource shows when it is loaded.
    static std::shared_ptr<EmbeddedResourceImageSource> FromResource(
        std::string resourceName, const Runtime::Assembly* sourceAssembly = nullptr);

protected:
    ImageSource() = default;
};

}  // namespace Kit
