/*
 * Maps a value's text form to one of two fixed phrases, for showing a boolean setting in words.
 * Convert compares the value's ToString result against two keys and returns the matching phrase.
 * ConvertBack never converts.
 */
#include "converters/TextLookupConverter.h"

#include <string>
#include <string_view>

namespace Tallowbrook {
namespace {

// A boolean's text form picks the words that describe an on/off setting.
constexpr std::string_view KeyText1 = "True";
constexpr std::string_view ResultText1 = "Switched on";
constexpr std::string_view KeyText2 = "False";
constexpr std::string_view ResultText2 = "Switched off";

}  // namespace

Runtime::Object TextLookupConverter::Convert(const Runtime::Object& value,
                                             const Runtime::Type& /*targetType*/,
                                             const Runtime::Object& /*parameter*/,
                                             const Runtime::CultureInfo& /*culture*/) {
    // Null is checked first so that ToString is never called on it.
    if (value.IsNull()) {
        return std::string();
    }
    // The comparison is exact and case-sensitive: "true" matches neither key and gives the empty
    // text.
    const std::string text = value.ToString();
    if (text == KeyText1) {
        return std::string(ResultText1);
    }
    if (text == KeyText2) {
        return std::string(ResultText2);
    }
    return std::string();
}

Runtime::Object TextLookupConverter::ConvertBack(const Runtime::Object& /*value*/,
                                                 const Runtime::Type& /*targetType*/,
                                                 const Runtime::Object& /*parameter*/,
                                                 const Runtime::CultureInfo& /*culture*/) {
    // Text back to a value is not supported, so a two-way binding fails here.
    throw Runtime::NotImplementedException();
}

}  // namespace Tallowbrook
