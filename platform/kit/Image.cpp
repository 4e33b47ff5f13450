/*
 * Stores an image's source and aspect as bindable properties, boxing the aspect enumeration to and
 * from runtime objects.
 */
#include "platform/kit/Image.h"

#include "platform/kit/EnumBox.h"

namespace Kit {

const BindableProperty& Image::SourceProperty =
    BindableProperty::Create("Source", ImageSource::ClassType(), Image::ClassType(), nullptr);
// Defaults to AspectFit, boxed with Aspect's own type so that UnboxEnum accepts it.
const BindableProperty& Image::AspectProperty = BindableProperty::Create(
    "Aspect", EnumTypeOf(Kit::Aspect{}), Image::ClassType(), BoxEnum(Kit::Aspect::AspectFit));

std::shared_ptr<ImageSource> Image::Source() const {
    return GetValue(SourceProperty).As<ImageSource>();
}
void Image::SetSource(std::shared_ptr<ImageSource> value) {
    SetValue(SourceProperty, std::move(value));
}
Kit::Aspect Image::Aspect() const {
    // Throws InvalidCastException when the stored value boxes another enumeration.
    return UnboxEnum<Kit::Aspect>(GetValue(AspectProperty));
}
void Image::SetAspect(Kit::Aspect value) {
    SetValue(AspectProperty, BoxEnum(value));
}

}  // namespace Kit
