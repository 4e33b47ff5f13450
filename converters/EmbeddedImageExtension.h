#pragma once
// The layout extension that names an image embedded in the app: a name written with the short
// resource prefix ("Tallowbrook.") is rewritten to the full one ("Tallowbrook.iOS.") before the
// image source is made.

#include <optional>
#include <string>
#include <string_view>

#include "platform/kit/IMarkupExtension.h"

namespace Tallowbrook {

class EmbeddedImageExtension : public Kit::IMarkupExtension {
    TB_OBJECT(EmbeddedImageExtension, Kit::IMarkupExtension, "Tallowbrook.EmbeddedImageExtension")

public:
    struct ResourcePrefixes {
        std::string Full;
        std::string Short;
    };

    EmbeddedImageExtension() = default;

    // Does nothing; kept so that code which must name the class for a trimming build has
    // something to call.
    static void Init() {}

    // The prefixes of the app's assembly; null until the first ProvideValue with a resource name.
    static const std::optional<std::string>& FullResourcePrefix() { return fullResourcePrefix_; }
    static const std::optional<std::string>& ShortResourcePrefix() { return shortResourcePrefix_; }

    const std::optional<std::string>& ResourceName() const { return resourceName_; }
    void SetResourceName(std::optional<std::string> value) { resourceName_ = std::move(value); }

    // The image source of the resource named by ResourceName, after the rewrite (which is stored
    // back); null when ResourceName is null. Never fails: a missing resource shows when loaded.
    Runtime::Object ProvideValue(Kit::IServiceProvider* serviceProvider) override;

    // The prefixes for an assembly's simple name, found by the current culture's comparison.
    static ResourcePrefixes PrefixesFor(std::string_view assemblyName);
    // name with every short prefix replaced by the full one when it starts with the short prefix
    // (current culture's comparison); nothing when it does not start with it.
    static std::optional<std::string> Rewrite(std::string_view name, std::string_view shortPrefix,
                                              std::string_view fullPrefix);

private:
    static std::optional<std::string> fullResourcePrefix_;
    static std::optional<std::string> shortResourcePrefix_;

    std::optional<std::string> resourceName_;
};

}  // namespace Tallowbrook
