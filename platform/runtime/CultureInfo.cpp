/*
 * Builds each culture once and keeps it for the life of the process. GetCultureInfo turns a
 * requested name into an ICU locale id and a canonical tag, builds the culture from it, and
 * records it under both names. Composite joins one culture's collation with other cultures' number
 * and date formats. The current culture is one process-wide atomic pointer, taken from the POSIX
 * locale variables on first read unless set before, and Scope swaps it for a stretch of code.
 */
#include "platform/runtime/CultureInfo.h"

#include <fmt/format.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace Runtime {
namespace {

struct CanonicalName {
    std::string name;      // "en-US"
    std::string localeId;  // "en_US"
};

// Whether ICU has data of its own for the locale or a parent of it ("en_XX" has "en"), rather
// than falling back to the root or the process's default locale ("xx_YY", "nonsense").
bool IcuKnows(const char* localeId) {
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, localeId, &status);
    ures_close(bundle);
    return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

// Underscores become hyphens so POSIX-style names parse as tags. Example: "en_us" becomes "en-us",
// then ICU's locale id "en_US", then the canonical name "en-US". A tag ICU parses only in part, or
// a locale ICU has no data for, gives nullopt. An empty request stands for the invariant culture.
std::optional<CanonicalName> Canonicalize(std::string_view requested) {
    if (requested.empty()) {
        return CanonicalName{};
    }
    std::string tag(requested);
    std::replace(tag.begin(), tag.end(), '_', '-');
    char localeId[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    const int32_t idLength =
        uloc_forLanguageTag(tag.c_str(), localeId, ULOC_FULLNAME_CAPACITY, &parsed, &status);
    if (U_FAILURE(status) || parsed != static_cast<int32_t>(tag.size()) || idLength <= 0 ||
        !IcuKnows(localeId)) {
        return std::nullopt;
    }
    char name[ULOC_FULLNAME_CAPACITY] = {};
    const int32_t nameLength =
        uloc_toLanguageTag(localeId, name, ULOC_FULLNAME_CAPACITY, false, &status);
    if (U_FAILURE(status) || nameLength <= 0) {
        return std::nullopt;
    }
    return CanonicalName{std::string(name, static_cast<std::size_t>(nameLength)),
                         std::string(localeId, static_cast<std::size_t>(idLength))};
}

// Every culture ever built, under the names it was asked for and its canonical name. Entries
// are never removed, and the registry is never destroyed, so the references handed out stay
// valid even for threads still running at exit.
struct Registry {
    std::mutex mutex;
    std::map<std::string, const CultureInfo*, std::less<>> byKey;
    std::vector<std::unique_ptr<CultureInfo>> owned;
};

Registry& Cultures() {
    static Registry& registry = *new Registry;
    return registry;
}

std::atomic<const CultureInfo*> current{nullptr};
std::once_flag currentFromEnvironment;

// LC_ALL overrides the category variable, which overrides LANG, and an empty value counts as
// unset. Example: with only LC_NUMERIC="de_DE.UTF-8" and LANG="en_US.UTF-8" set, LC_COLLATE
// resolves to en_US.UTF-8.
std::string_view Setting(const CultureInfo::EnvironmentLookup& lookup, const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = lookup(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

const CultureInfo& CultureOfSetting(std::string_view setting) {
    // "de_DE.UTF-8" and "de_DE@euro" name de-DE; the codeset and modifier do not matter here.
    const std::string_view locale = setting.substr(0, setting.find_first_of(".@"));
    // A name ICU cannot place falls back to the invariant culture instead of throwing.
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return CultureInfo::InvariantCulture();
    }
    try {
        return CultureInfo::GetCultureInfo(locale);
    } catch (const ArgumentException&) {
        return CultureInfo::InvariantCulture();
    }
}

}  // namespace

CultureInfo::CultureInfo(std::string name, std::string localeId, NumberFormatInfo numberFormat,
                         DateTimeFormatInfo dateTimeFormat)
    : name_(std::move(name)),
      localeId_(std::move(localeId)),
      numberFormat_(std::move(numberFormat)),
      dateTimeFormat_(std::move(dateTimeFormat)),
      compareInfo_(localeId_),
      textInfo_(localeId_) {}

// The empty name canonicalizes to the empty culture, which is built with the invariant formats.
const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo& invariant = GetCultureInfo("");
    return invariant;
}

// The whole lookup holds the registry lock, so two threads asking for the same new culture build
// it once. The raw name is tried first to skip ICU. Failing that, the canonical name may already
// map to a culture asked for under another spelling. Both names are then recorded, and emplace
// leaves an existing key untouched.
const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    Registry& registry = Cultures();
    const std::lock_guard lock(registry.mutex);
    if (const auto found = registry.byKey.find(name); found != registry.byKey.end()) {
        return *found->second;
    }
    const std::optional<CanonicalName> canonical = Canonicalize(name);
    if (!canonical) {
        throw ArgumentException(fmt::format(
            "Culture is not supported. (Parameter 'name')\n{} is an invalid culture identifier.",
            name));
    }
    const CultureInfo* culture = nullptr;
    if (const auto found = registry.byKey.find(canonical->name); found != registry.byKey.end()) {
        culture = found->second;
    } else if (canonical->name.empty()) {
        culture = registry.owned
                      .emplace_back(new CultureInfo("", "", NumberFormatInfo::InvariantInfo(),
                                                    DateTimeFormatInfo::InvariantInfo()))
                      .get();
    } else {
        culture =
            registry.owned
                .emplace_back(new CultureInfo(canonical->name, canonical->localeId,
                                              NumberFormatInfo::FromLocale(canonical->localeId),
                                              DateTimeFormatInfo::FromLocale(canonical->localeId)))
                .get();
    }
    registry.byKey.emplace(canonical->name, culture);
    registry.byKey.emplace(std::string(name), culture);
    return *culture;
}

const CultureInfo& CultureInfo::Composite(const CultureInfo& main, const CultureInfo& numbers,
                                          const CultureInfo& dates) {
    // When all three arguments are the same culture, that culture is returned itself, with no
    // registry entry.
    if (&numbers == &main && &dates == &main) {
        return main;
    }
    // The key cannot be a culture name: those never hold a control character.
    const std::string key =
        fmt::format("\x01{}\x01{}\x01{}", main.Name(), numbers.Name(), dates.Name());
    Registry& registry = Cultures();
    const std::lock_guard lock(registry.mutex);
    if (const auto found = registry.byKey.find(key); found != registry.byKey.end()) {
        return *found->second;
    }
    // Name and locale id come from main, so the composite's collation and text info follow main's
    // locale. The number and date formats are copied from the other two cultures.
    const CultureInfo* culture =
        registry.owned
            .emplace_back(new CultureInfo(main.name_, main.localeId_, numbers.numberFormat_,
                                          dates.dateTimeFormat_))
            .get();
    registry.byKey.emplace(key, culture);
    return *culture;
}

// LC_COLLATE picks the main culture, LC_NUMERIC the number formats and LC_TIME the date formats.
const CultureInfo& CultureInfo::FromEnvironment(const EnvironmentLookup& lookup) {
    return Composite(CultureOfSetting(Setting(lookup, "LC_COLLATE")),
                     CultureOfSetting(Setting(lookup, "LC_NUMERIC")),
                     CultureOfSetting(Setting(lookup, "LC_TIME")));
}

const CultureInfo& CultureInfo::CurrentCulture() {
    // After the first read only the atomic load runs. The environment is read once, and the
    // compare-exchange installs it only while nothing is set, so a SetCurrentCulture that ran
    // earlier or concurrently wins. The reload then sees whichever culture is in place.
    const CultureInfo* culture = current.load(std::memory_order_acquire);
    if (culture == nullptr) {
        std::call_once(currentFromEnvironment, [] {
            const CultureInfo* fromEnvironment =
                &FromEnvironment([](const char* name) { return std::getenv(name); });
            const CultureInfo* unset = nullptr;
            current.compare_exchange_strong(unset, fromEnvironment, std::memory_order_acq_rel);
        });
        culture = current.load(std::memory_order_acquire);
    }
    return *culture;
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    current.store(&culture, std::memory_order_release);
}

// Scope records the culture that is current when it opens and restores it when it closes. The
// pointer is shared by all threads, so they see the scope's culture until then.
CultureInfo::Scope::Scope(const CultureInfo& culture) : previous_(CurrentCulture()) {
    SetCurrentCulture(culture);
}

// An unknown name throws from GetCultureInfo before the current culture changes.
CultureInfo::Scope::Scope(std::string_view name) : Scope(GetCultureInfo(name)) {}

CultureInfo::Scope::~Scope() {
    SetCurrentCulture(previous_);
}

}  // namespace Runtime
