#pragma once
// The converters' registration list: the value converters and the embedded-image extension that
// layouts may name.

namespace Kit {
class TypeRegistry;
}

namespace Tallowbrook {

// Registers BooleanChoiceConverter (x:String, x:Int32, x:Double, x:Boolean, ImageSource),
// TextLookupConverter, RatingTextConverter, and EmbeddedImageExtension under "EmbeddedImage" and
// "EmbeddedImageExtension". Throws ArgumentException when one of the names is taken.
void RegisterConverterTypes(Kit::TypeRegistry& registry);

}  // namespace Tallowbrook
