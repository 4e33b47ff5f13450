#include "platform/runtime/TextInfo.h"

#include <unicode/ustring.h>

#include <string>

namespace Runtime {
namespace {

bool LowersToTurkicI(const std::string& localeId) {
    // "Iİ" lower-cases to "ıi" by Turkic rules and to "ii̇" (i, then i with a combining dot) by
    // the others.
    constexpr char16_t Upper[] = u"I\u0130";
    char16_t lower[8] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_strToLower(lower, 8, Upper, 2, localeId.empty() ? "root" : localeId.c_str(), &status);
    return U_SUCCESS(status) && std::u16string_view(lower, static_cast<std::size_t>(length)) ==
                                    std::u16string_view(u"\u0131i");
}

}  // namespace

TextInfo::TextInfo(std::string_view localeId)
    : turkicCasing_(LowersToTurkicI(std::string(localeId))) {}

}  // namespace Runtime
