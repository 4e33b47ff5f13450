#pragma once
// A culture: its name and how it writes numbers and dates, compares text and cases letters, with
// ICU as the source of the data. Cultures are built once per name, kept for the life of the process
// and handed out by reference, so holding one costs nothing.

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/CompareInfo.h"
#include "platform/runtime/DateTimeFormatInfo.h"
#include "platform/runtime/NumberFormatInfo.h"
#include "platform/runtime/TextInfo.h"

namespace Runtime {

class CultureInfo {
public:
    // Reads an environment variable; null when it is unset.
    using EnvironmentLookup = std::function<const char*(const char* name)>;

    CultureInfo(const CultureInfo&) = delete;
    CultureInfo& operator=(const CultureInfo&) = delete;

    // The culture named "", with the platform's fixed invariant data and ICU's root collation.
    static const CultureInfo& InvariantCulture();
    // The culture of a name such as "en-US" or "sv-SE" (case does not matter, "" is the
    // invariant culture). Throws ArgumentException for a name ICU cannot read as a locale or has
    // no data for ("xx-YY"), and for a locale whose calendar the platform cannot write.
    static const CultureInfo& GetCultureInfo(std::string_view name);

    // The culture that parsing and formatting use when given none. Until set, it comes from the
    // process environment at first use (see FromEnvironment). Process-wide, not per thread.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);

    // The culture a Linux program is set to by the given environment: numbers follow LC_ALL, then
    // LC_NUMERIC, then LANG; dates LC_ALL, LC_TIME, LANG; the name and text comparison LC_ALL,
    // LC_COLLATE, LANG. Empty, "C" and "POSIX" mean the invariant culture; "de_DE.UTF-8" means
    // de-DE. A value that names no culture GetCultureInfo accepts ("xx_YY.UTF-8", "nonsense")
    // counts as the invariant culture. Never fails.
    static const CultureInfo& FromEnvironment(const EnvironmentLookup& lookup);

    const std::string& Name() const { return name_; }
    const NumberFormatInfo& NumberFormat() const { return numberFormat_; }
    const DateTimeFormatInfo& DateTimeFormat() const { return dateTimeFormat_; }
    const Runtime::CompareInfo& CompareInfo() const { return compareInfo_; }
    const Runtime::TextInfo& TextInfo() const { return textInfo_; }

    // Makes a culture current for the life of the scope and restores the previous one after.
    class Scope {
    public:
        explicit Scope(const CultureInfo& culture);
        explicit Scope(std::string_view name);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const CultureInfo& previous_;
    };

private:
    CultureInfo(std::string name, std::string localeId, NumberFormatInfo numberFormat,
                DateTimeFormatInfo dateTimeFormat);
    static const CultureInfo& Composite(const CultureInfo& main, const CultureInfo& numbers,
                                        const CultureInfo& dates);

    std::string name_;
    std::string localeId_;
    NumberFormatInfo numberFormat_;
    DateTimeFormatInfo dateTimeFormat_;
    Runtime::CompareInfo compareInfo_;
    Runtime::TextInfo textInfo_;
};

}  // namespace Runtime
