/*
 * Tests CultureInfo: lookup by name, the number and date symbols each culture takes from ICU, the
 * scoped current culture, and building a culture from POSIX locale environment variables.
 * GetCultureInfo canonicalises the name and returns one shared object per culture, so the tests
 * compare addresses. FromEnvironment takes a lookup function instead of reading the real
 * environment, so each case supplies its own variables. It resolves the collation, numeric and
 * time categories separately, so one result can mix cultures.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/CultureInfo.h"
#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

struct SymbolCase {
    const char* culture;
    const char* decimalSeparator;
    const char* groupSeparator;
    const char* positiveSign;
    const char* negativeSign;
    const char* positiveInfinity;
    const char* negativeInfinity;
    const char* nan;
    bool allowHyphen;
};

class CultureSymbolTest : public testing::TestWithParam<SymbolCase> {};

// The symbols as ICU 72 gives them; the parsers' expectations rest on these.
INSTANTIATE_TEST_SUITE_P(
    Cultures, CultureSymbolTest,
    testing::Values(SymbolCase{"", ".", ",", "+", "-", "Infinity", "-Infinity", "NaN", false},
                    SymbolCase{"en-US", ".", ",", "+", "-", "\u221E", "-\u221E", "NaN", false},
                    SymbolCase{"de-DE", ",", ".", "+", "-", "\u221E", "-\u221E", "NaN", false},
                    SymbolCase{"fr-FR", ",", "\u202F", "+", "-", "\u221E", "-\u221E", "NaN", false},
                    SymbolCase{"sv-SE", ",", "\u00A0", "+", "\u2212", "\u221E", "\u2212\u221E",
                               "NaN", true},
                    SymbolCase{"he-IL", ".", ",", "\u200E+", "\u200E-", "\u221E", "\u200E-\u221E",
                               "NaN", false},
                    SymbolCase{"fa-IR", "\u066B", "\u066C", "\u200E+", "\u200E\u2212", "\u221E",
                               "\u200E\u2212\u221E", "\u0646\u0627\u0639\u062F\u062F", true}));

TEST_P(CultureSymbolTest, NumberSymbolsComeFromIcu) {
    const SymbolCase& c = GetParam();
    const NumberFormatInfo& info = CultureInfo::GetCultureInfo(c.culture).NumberFormat();
    EXPECT_EQ(info.NumberDecimalSeparator(), c.decimalSeparator);
    EXPECT_EQ(info.NumberGroupSeparator(), c.groupSeparator);
    EXPECT_EQ(info.PositiveSign(), c.positiveSign);
    EXPECT_EQ(info.NegativeSign(), c.negativeSign);
    EXPECT_EQ(info.PositiveInfinitySymbol(), c.positiveInfinity);
    EXPECT_EQ(info.NegativeInfinitySymbol(), c.negativeInfinity);
    EXPECT_EQ(info.NaNSymbol(), c.nan);
    EXPECT_EQ(info.AllowHyphenDuringParsing(), c.allowHyphen);
}

TEST(CultureInfoTest, NamesAreCanonicalAndCulturesBuiltOnce) {
    const CultureInfo& culture = CultureInfo::GetCultureInfo("de-DE");
    EXPECT_EQ(culture.Name(), "de-DE");
    // Letter case and an underscore separator are normalised, and both spellings return the very
    // same object.
    EXPECT_EQ(&CultureInfo::GetCultureInfo("DE-de"), &culture);
    EXPECT_EQ(&CultureInfo::GetCultureInfo("de_DE"), &culture);
    EXPECT_EQ(CultureInfo::GetCultureInfo("sv").Name(), "sv");
    // The empty name and InvariantCulture() are one object, whose Name is empty.
    EXPECT_EQ(&CultureInfo::GetCultureInfo(""), &CultureInfo::InvariantCulture());
    EXPECT_EQ(CultureInfo::InvariantCulture().Name(), "");
}

TEST(CultureInfoTest, UnreadableOrUnknownNameThrows) {
    // Well-formed names that ICU has no data for would otherwise get the root's or the process's
    // default locale's.
    for (const char* name : {"not a culture!", "-", "xx-YY", "nonsense", "zz"}) {
        // Each name is either not a valid locale name or one ICU has no data for, and both kinds
        // throw ArgumentException.
        EXPECT_THROW(CultureInfo::GetCultureInfo(name), ArgumentException) << name;
    }
    // A known language in an unknown region has the language's data.
    EXPECT_EQ(CultureInfo::GetCultureInfo("en-XX").DateTimeFormat().ShortDatePattern(), "M/d/yyyy");
}

TEST(CultureInfoTest, AnUnknownLocaleIsTheInvariantCultureForEverything) {
    // Unlike GetCultureInfo, FromEnvironment does not throw on an unknown value; it falls back to
    // the invariant culture.
    for (const char* lang : {"xx_YY.UTF-8", "nonsense", "zz"}) {
        const CultureInfo& culture = CultureInfo::FromEnvironment(
            [&](const char* name) { return std::string_view(name) == "LANG" ? lang : nullptr; });
        EXPECT_EQ(&culture, &CultureInfo::InvariantCulture()) << lang;
    }
}

TEST(CultureInfoTest, ScopeSetsAndRestoresTheCurrentCulture) {
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("fr-FR"));
    {
        // Scope accepts either a name or a CultureInfo. Leaving a scope restores whatever culture
        // was current when it was entered, so nested scopes unwind in order.
        const CultureInfo::Scope scope("sv-SE");
        EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "sv-SE");
        {
            const CultureInfo::Scope inner(CultureInfo::InvariantCulture());
            EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "");
        }
        EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "sv-SE");
    }
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "fr-FR");
}

struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    const char* name;       // from LC_ALL, LC_COLLATE, LANG
    const char* decimal;    // from LC_ALL, LC_NUMERIC, LANG
    const char* shortDate;  // from LC_ALL, LC_TIME, LANG
};

class CultureEnvironmentTest : public testing::TestWithParam<EnvironmentCase> {};

// For each category, LC_ALL wins, then the category's own variable, then LANG; an empty LC_ALL
// counts as unset. Encoding suffixes and @ modifiers are dropped, and C, C.UTF-8, POSIX and
// unreadable names give the invariant culture. The name follows collation, so en_US with
// LC_COLLATE=de_DE is named de-DE but keeps English numbers and dates. An unknown LC_COLLATE under
// tr_TR leaves the name invariant while numbers and dates stay Turkish.
INSTANTIATE_TEST_SUITE_P(
    Settings, CultureEnvironmentTest,
    testing::Values(
        EnvironmentCase{{}, "", ".", "MM/dd/yyyy"},
        EnvironmentCase{{{"LANG", "de_DE.UTF-8"}}, "de-DE", ",", "dd.MM.yyyy"},
        EnvironmentCase{{{"LANG", "de_DE@euro"}}, "de-DE", ",", "dd.MM.yyyy"},
        EnvironmentCase{{{"LANG", "C"}}, "", ".", "MM/dd/yyyy"},
        EnvironmentCase{{{"LANG", "C.UTF-8"}}, "", ".", "MM/dd/yyyy"},
        EnvironmentCase{{{"LANG", "POSIX"}}, "", ".", "MM/dd/yyyy"},
        EnvironmentCase{{{"LANG", "no such locale!"}}, "", ".", "MM/dd/yyyy"},
        EnvironmentCase{{{"LC_ALL", "sv_SE.UTF-8"}, {"LC_NUMERIC", "de_DE"}, {"LANG", "en_US"}},
                        "sv-SE",
                        ",",
                        "yyyy-MM-dd"},
        EnvironmentCase{{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr-FR", ",", "dd/MM/yyyy"},
        EnvironmentCase{
            {{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "en-US", ",", "M/d/yyyy"},
        EnvironmentCase{{{"LANG", "C"}, {"LC_TIME", "sv_SE"}}, "", ".", "yyyy-MM-dd"},
        EnvironmentCase{{{"LANG", "en_US"}, {"LC_COLLATE", "de_DE"}}, "de-DE", ".", "M/d/yyyy"},
        EnvironmentCase{
            {{"LANG", "tr_TR.UTF-8"}, {"LC_COLLATE", "xx_YY.UTF-8"}}, "", ",", "d.MM.yyyy"}));

TEST_P(CultureEnvironmentTest, CategoriesFollowTheirVariables) {
    const EnvironmentCase& c = GetParam();
    // Unset variables are reported as nullptr, as getenv does.
    const CultureInfo& culture = CultureInfo::FromEnvironment([&](const char* name) -> const char* {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(culture.Name(), c.name);
    EXPECT_EQ(culture.NumberFormat().NumberDecimalSeparator(), c.decimal);
    EXPECT_EQ(culture.DateTimeFormat().ShortDatePattern(), c.shortDate);
}

TEST(CultureInfoTest, MixedEnvironmentIsBuiltOnce) {
    const auto lookup = [](const char* name) -> const char* {
        const std::string_view variable(name);
        // LC_NUMERIC is German and everything else is English, which gives a mixed culture.
        return variable == "LC_ALL" ? nullptr : variable == "LC_NUMERIC" ? "de_DE" : "en_US";
    };
    // The mixed culture is cached too: two calls return one object, and it is distinct from plain
    // en-US.
    EXPECT_EQ(&CultureInfo::FromEnvironment(lookup), &CultureInfo::FromEnvironment(lookup));
    EXPECT_NE(&CultureInfo::FromEnvironment(lookup), &CultureInfo::GetCultureInfo("en-US"));
}

}  // namespace
}  // namespace Runtime
