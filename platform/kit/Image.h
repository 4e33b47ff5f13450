#pragma once
// A view that shows an image from its source.

#include "platform/kit/Aspect.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/View.h"

namespace Kit {

class Image : public View {
    TB_OBJECT(Image, View, "Image")

public:
    static const BindableProperty& SourceProperty;
    static const BindableProperty& AspectProperty;

    Image() = default;

    std::shared_ptr<ImageSource> Source() const;
    void SetSource(std::shared_ptr<ImageSource> value);
    Kit::Aspect Aspect() const;
    void SetAspect(Kit::Aspect value);
};

}  // namespace Kit
