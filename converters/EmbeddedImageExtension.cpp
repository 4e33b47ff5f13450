/*
 * Builds an image source from a resource name given in a layout, first rewriting a short prefix to
 * the full one. Both prefixes are derived once, from the app's assembly name, on the first
 * ProvideValue that has a name. They are kept in static fields shared by every instance.
 * PrefixesFor and Rewrite both match by the current culture's comparison.
 */
#include "converters/EmbeddedImageExtension.h"

#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/runtime/Assembly.h"
#include "platform/runtime/CultureInfo.h"

namespace Tallowbrook {
namespace {

// Ends both prefixes: "Tallowbrook.iOS." in full, "Tallowbrook." short.
constexpr std::string_view Separator = ".";

const Runtime::CompareInfo& CurrentCompareInfo() {
    return Runtime::CultureInfo::CurrentCulture().CompareInfo();
}

}  // namespace

std::optional<std::string> EmbeddedImageExtension::fullResourcePrefix_;
std::optional<std::string> EmbeddedImageExtension::shortResourcePrefix_;

EmbeddedImageExtension::ResourcePrefixes EmbeddedImageExtension::PrefixesFor(
    std::string_view assemblyName) {
    ResourcePrefixes prefixes;
    prefixes.Full = std::string(assemblyName) + std::string(Separator);
    // The full prefix ends with the separator, so the search always finds one.
    const std::size_t first = CurrentCompareInfo().IndexOf(prefixes.Full, Separator);
    // The short prefix is the name up to its first separator: for "Tallowbrook.iOS", Full is
    // "Tallowbrook.iOS.", the first "." is at index 11, and Short is "Tallowbrook.".
    prefixes.Short = prefixes.Full.substr(0, first) + std::string(Separator);
    return prefixes;
}

std::optional<std::string> EmbeddedImageExtension::Rewrite(std::string_view name,
                                                           std::string_view shortPrefix,
                                                           std::string_view fullPrefix) {
    if (!CurrentCompareInfo().IsPrefix(name, shortPrefix)) {
        return std::nullopt;
    }
    return Runtime::CompareInfo::ReplaceOrdinal(name, shortPrefix, fullPrefix);
}

Runtime::Object EmbeddedImageExtension::ProvideValue(Kit::IServiceProvider* /*serviceProvider*/) {
    if (!resourceName_) {
        return nullptr;
    }
    // The prefixes are set together, so checking the short one covers both.
    if (!shortResourcePrefix_) {
        ResourcePrefixes prefixes = PrefixesFor(Runtime::Assembly::App().Name());
        fullResourcePrefix_ = std::move(prefixes.Full);
        shortResourcePrefix_ = std::move(prefixes.Short);
    }
    // A name without the short prefix is used unchanged.
    if (auto rewritten = Rewrite(*resourceName_, *shortResourcePrefix_, *fullResourcePrefix_)) {
        resourceName_ = std::move(rewritten);
    }
    return Runtime::Object(Kit::ImageSource::FromResource(*resourceName_));
}

}  // namespace Tallowbrook
