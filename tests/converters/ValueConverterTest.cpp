/*
 * Unit tests for three value converters. One is generic over its value type and turns a boolean
 * into one of two set values, then back by comparing against TrueValue. One turns the text form of
 * a value into an on/off phrase. One turns a 32-bit rating into a word. Every test calls the
 * converters through the two helpers below, which fix the target type, a null parameter and the
 * culture, so each result depends only on the converter and the value. The cases cover unset
 * properties, null and wrongly typed input with the exception each raises, NaN and image-reference
 * equality, and the run-time type of each generic instance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "converters/BooleanChoiceConverter.h"
#include "converters/RatingTextConverter.h"
#include "converters/TextLookupConverter.h"
#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/runtime/CultureInfo.h"

namespace Tallowbrook {
namespace {

// Every helper passes this culture, so no expected text depends on the locale the tests run under.
const Runtime::CultureInfo& Culture() {
    return Runtime::CultureInfo::InvariantCulture();
}

// Always asks for a string target, yet the boolean converter still returns its own value type, as
// the int32 and double cases show.
template <class C>
Runtime::Object Convert(C& converter, const Runtime::Object& value) {
    return converter.Convert(value, Runtime::TypeOf<std::string>(), nullptr, Culture());
}

// The target type defaults to bool; one test passes string to show that the result is a boolean
// whatever is asked for.
template <class C>
Runtime::Object ConvertBack(C& converter, const Runtime::Object& value,
                            const Runtime::Type& targetType = Runtime::TypeOf<bool>()) {
    return converter.ConvertBack(value, targetType, nullptr, Culture());
}

TEST(BooleanChoiceConverterTest, ShowsTrueValueOrFalseValue) {
    BooleanChoiceConverter<std::string> converter;
    converter.SetFalseValue("invalid");
    converter.SetTrueValue("valid");
    EXPECT_TRUE(Convert(converter, true).Equals("valid"));
    EXPECT_TRUE(Convert(converter, false).Equals("invalid"));
}

// An unset property holds T's default: the string and image instances give null for both booleans,
// and the int32 instance gives 0.
TEST(BooleanChoiceConverterTest, UnsetValuesAreTheTypesDefault) {
    BooleanChoiceConverter<std::string> text;
    BooleanChoiceConverter<std::int32_t> number;
    BooleanChoiceConverter<Kit::ImageSource> image;
    for (const bool value : {true, false}) {
        EXPECT_TRUE(Convert(text, value).IsNull());
        EXPECT_TRUE(Convert(number, value).Equals(std::int32_t{0}));
        EXPECT_TRUE(Convert(image, value).IsNull());
    }
    // 0 equals the unset TrueValue.
    EXPECT_TRUE(ConvertBack(number, std::int32_t{0}).Equals(true));
}

// Convert unboxes its input strictly as bool: null raises a null-reference error, and an int32 1
// or the text "True" raises an invalid cast instead of being coerced.
TEST(BooleanChoiceConverterTest, ConvertNeedsExactlyABoolean) {
    BooleanChoiceConverter<std::string> converter;
    EXPECT_THROW(Convert(converter, nullptr), Runtime::NullReferenceException);
    EXPECT_THROW(Convert(converter, std::int32_t{1}), Runtime::InvalidCastException);
    EXPECT_THROW(Convert(converter, "True"), Runtime::InvalidCastException);
}

// ConvertBack compares case-sensitively against TrueValue only, so "On" gives false rather than an
// error.
TEST(BooleanChoiceConverterTest, ConvertBackAsksWhetherTheValueEqualsTrueValue) {
    BooleanChoiceConverter<std::string> converter;
    converter.SetFalseValue("off");
    converter.SetTrueValue("on");
    EXPECT_TRUE(ConvertBack(converter, "on").Equals(true));
    EXPECT_TRUE(ConvertBack(converter, "off").Equals(false));
    EXPECT_TRUE(ConvertBack(converter, "On").Equals(false));
    // A boolean whatever the target type asked for.
    EXPECT_TRUE(ConvertBack(converter, "on", Runtime::TypeOf<std::string>()).Equals(true));
}

// With FalseValue and TrueValue equal, Convert returns that value for either boolean, and
// ConvertBack reports true for it because only TrueValue is compared.
TEST(BooleanChoiceConverterTest, EqualPropertiesGiveThatValueBothWays) {
    BooleanChoiceConverter<double> converter;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    converter.SetFalseValue(nan);
    converter.SetTrueValue(nan);
    EXPECT_TRUE(std::isnan(Convert(converter, false).Unbox<double>()));
    EXPECT_TRUE(ConvertBack(converter, nan).Equals(true));  // NaN equals NaN, as for doubles
}

// ConvertBack unboxes its input as T before comparing, so null and other types throw even when T
// is bool, and the text "True" is not parsed.
TEST(BooleanChoiceConverterTest, ConvertBackNeedsAValueOfT) {
    BooleanChoiceConverter<std::string> text;
    BooleanChoiceConverter<bool> flag;
    EXPECT_THROW(ConvertBack(text, nullptr), Runtime::NullReferenceException);
    EXPECT_THROW(ConvertBack(text, std::int32_t{1}), Runtime::InvalidCastException);
    EXPECT_THROW(ConvertBack(flag, nullptr), Runtime::NullReferenceException);
    EXPECT_THROW(ConvertBack(flag, "True"), Runtime::InvalidCastException);
    // TrueValue null: a value is not equal to it.
    EXPECT_TRUE(ConvertBack(text, "anything").Equals(false));
}

// Two sources made from the same resource name are separate objects, so only the object given to
// SetTrueValue converts back to true.
TEST(BooleanChoiceConverterTest, ImageSourcesCompareAsReferences) {
    BooleanChoiceConverter<Kit::ImageSource> converter;
    auto on = Kit::ImageSource::FromResource("Tallowbrook.iOS.images.star_on.png");
    auto sameName = Kit::ImageSource::FromResource("Tallowbrook.iOS.images.star_on.png");
    converter.SetTrueValue(on);
    // Convert returns the stored object itself, pointer-equal to the one that was set.
    EXPECT_EQ(Convert(converter, true).Reference(), on.get());
    EXPECT_TRUE(ConvertBack(converter, Runtime::Object(on)).Equals(true));
    EXPECT_TRUE(ConvertBack(converter, Runtime::Object(sameName)).Equals(false));
    EXPECT_THROW(ConvertBack(converter, "star_on"), Runtime::InvalidCastException);
}

// Each closed instance has its own type object, named in the runtime's generic form, and each is
// assignable to IValueConverter.
TEST(BooleanChoiceConverterTest, EachInstanceHasItsOwnRunTimeType) {
    EXPECT_EQ(BooleanChoiceConverter<std::string>::ClassType().Name(),
              "Tallowbrook.BooleanChoiceConverter`1[System.String]");
    EXPECT_NE(&BooleanChoiceConverter<bool>::ClassType(),
              &BooleanChoiceConverter<double>::ClassType());
    EXPECT_TRUE(Kit::IValueConverter::ClassType().IsAssignableFrom(
        BooleanChoiceConverter<bool>::ClassType()));
}

struct LookupCase {
    Runtime::Object value;
    std::string expected;
};

// A static enum type whose names are False and True, so value 1 has the text form "True"; it is
// built once and its address stays valid for every EnumValue that points at it.
const Runtime::Type& OnOff() {
    static const Runtime::Type type{"Tallowbrook.Tests.OnOff", nullptr, true, {"False", "True"}};
    return type;
}

// Only the exact texts True and False are mapped. Other casing, null, an int, an empty string and
// unnamed values all give empty text without throwing. A bool and the enum value 1 succeed through
// their text forms.
TEST(TextLookupConverterTest, ChoosesByTheValuesTextForm) {
    TextLookupConverter converter;
    const LookupCase cases[] = {
        {"True", "Switched on"},
        {"False", "Switched off"},
        {true, "Switched on"},
        {false, "Switched off"},
        {"true", ""},
        {"TRUE", ""},
        {nullptr, ""},
        {std::int32_t{1}, ""},
        {"", ""},
        {Runtime::EnumValue{&OnOff(), 1}, "Switched on"},
    };
    for (const auto& c : cases) {
        // The streamed text names the failing case, with null spelled out rather than calling
        // ToString on it.
        EXPECT_TRUE(Convert(converter, c.value).Equals(c.expected))
            << (c.value.IsNull() ? "null" : c.value.ToString());
    }
}

TEST(RatingTextConverterTest, NamesRatingsOneToFive) {
    RatingTextConverter converter;
    // Indexed by the rating itself, so the empty first and last entries check that 0 and 6, just
    // outside 1 to 5, give empty text.
    const char* expected[] = {"", "Poor", "Fair", "Good", "Very good", "Excellent", ""};
    for (std::int32_t rating = 0; rating <= 6; ++rating) {
        EXPECT_TRUE(Convert(converter, rating).Equals(expected[rating])) << rating;
    }
    EXPECT_TRUE(Convert(converter, std::int32_t{-1}).Equals(""));
    // Value 3 has no name in this enum yet gives "Good", so the converter reads the enum as its
    // integer.
    EXPECT_TRUE(Convert(converter, Runtime::EnumValue{&OnOff(), 3}).Equals("Good"));
}

// Only a boxed int32 is accepted: int64 3, double 3.0 and the text "3" each raise an invalid cast.
TEST(RatingTextConverterTest, NeedsA32BitInteger) {
    RatingTextConverter converter;
    EXPECT_THROW(Convert(converter, nullptr), Runtime::NullReferenceException);
    EXPECT_THROW(Convert(converter, std::int64_t{3}), Runtime::InvalidCastException);
    EXPECT_THROW(Convert(converter, 3.0), Runtime::InvalidCastException);
    EXPECT_THROW(Convert(converter, "3"), Runtime::InvalidCastException);
}

TEST(TextConvertersTest, ConvertBackIsNotImplementedWhateverItIsGiven) {
    TextLookupConverter lookup;
    RatingTextConverter rating;
    for (const Runtime::Object& value : {Runtime::Object(), Runtime::Object("Good")}) {
        try {
            ConvertBack(lookup, value);
            ADD_FAILURE() << "no exception";
        } catch (const Runtime::NotImplementedException& e) {
            // The message equals that of a default-built exception, so the lookup converter adds
            // no text of its own.
            EXPECT_EQ(e.Message(), Runtime::NotImplementedException().Message());
        }
        EXPECT_THROW(ConvertBack(rating, value), Runtime::NotImplementedException);
    }
}

}  // namespace
}  // namespace Tallowbrook
