#include "converters/RatingTextConverter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tallowbrook {
namespace {

// The words for ratings 1 to 5, in order.
constexpr std::array<std::string_view, 5> RatingTexts = {"Poor", "Fair", "Good", "Very good",
                                                         "Excellent"};

// A 32-bit integer, or an enumeration value taken as its number; anything else is refused.
std::int32_t RatingOf(const Runtime::Object& value) {
    if (value.Is<Runtime::EnumValue>()) {
        return value.Unbox<Runtime::EnumValue>().Value;
    }
    return value.Unbox<std::int32_t>();
}

}  // namespace

Runtime::Object RatingTextConverter::Convert(const Runtime::Object& value,
                                             const Runtime::Type& /*targetType*/,
                                             const Runtime::Object& /*parameter*/,
                                             const Runtime::CultureInfo& /*culture*/) {
    const std::int32_t rating = RatingOf(value);
    if (rating < 1 || rating > static_cast<std::int32_t>(RatingTexts.size())) {
        return std::string();
    }
    return std::string(RatingTexts[static_cast<std::size_t>(rating - 1)]);
}

Runtime::Object RatingTextConverter::ConvertBack(const Runtime::Object& /*value*/,
                                                 const Runtime::Type& /*targetType*/,
                                                 const Runtime::Object& /*parameter*/,
                                                 const Runtime::CultureInfo& /*culture*/) {
    throw Runtime::NotImplementedException();
}

}  // namespace Tallowbrook
