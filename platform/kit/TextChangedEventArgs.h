#pragma once
// The arguments of an entry's text change: the text before and after, either of which may be null.

#include <optional>
#include <string>
#include <utility>

#include "platform/kit/EventArgs.h"

namespace Kit {

class TextChangedEventArgs : public EventArgs {
public:
    TextChangedEventArgs(std::optional<std::string> oldTextValue,
                         std::optional<std::string> newTextValue)
        : OldTextValue(std::move(oldTextValue)), NewTextValue(std::move(newTextValue)) {}

    std::optional<std::string> OldTextValue;
    std::optional<std::string> NewTextValue;
};

}  // namespace Kit
