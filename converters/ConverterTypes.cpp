/*
 * Fills a type registry with the classes that layouts may name. The boolean choice converter is
 * registered once for each listed type argument, and two converters are registered with no
 * properties. The image extension is registered under two names that share one description.
 */
#include "converters/ConverterTypes.h"

#include <cstdint>
#include <string>

#include "converters/BooleanChoiceConverter.h"
#include "converters/EmbeddedImageExtension.h"
#include "converters/RatingTextConverter.h"
#include "converters/TextLookupConverter.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/TypeRegistry.h"

namespace Tallowbrook {
namespace {

void DescribeEmbeddedImage(Kit::ClassBuilder<EmbeddedImageExtension> builder) {
    // The content member takes the positional argument: {EmbeddedImage Tallowbrook.images.x.png}.
    builder.Content("ResourceName")
        .Property("ResourceName", &EmbeddedImageExtension::SetResourceName);
}

}  // namespace

void RegisterConverterTypes(Kit::TypeRegistry& registry) {
    // Layouts pick star images through an ImageSource-typed choice.
    registry.TypeArgument("ImageSource", Kit::ImageSource::ClassType());
    // Each listed type gets its own instantiation. The lambda is generic, so C is that
    // instantiated class, and both of its values become settable properties.
    registry.Generic<BooleanChoiceConverter, std::string, std::int32_t, double, bool,
                     Kit::ImageSource>("BooleanChoiceConverter", [](auto& builder) {
        using C = typename std::remove_reference_t<decltype(builder)>::Class;
        builder.Property("FalseValue", &C::SetFalseValue).Property("TrueValue", &C::SetTrueValue);
    });
    registry.Class<TextLookupConverter>("TextLookupConverter");
    registry.Class<RatingTextConverter>("RatingTextConverter");
    // Both names are described by the same helper, so a layout may write either and see the same
    // members.
    DescribeEmbeddedImage(registry.Class<EmbeddedImageExtension>("EmbeddedImage"));
    DescribeEmbeddedImage(registry.Class<EmbeddedImageExtension>("EmbeddedImageExtension"));
}

}  // namespace Tallowbrook
