/*
 * Builds an exception's full text: the platform's kinds give their type name, then ": " and the
 * message only when it is non-empty; any other std::exception gives a fixed prefix and what().
 */
#include "platform/runtime/Exceptions.h"

#include <utility>

namespace Runtime {

Exception::Exception(std::string message)
    : std::runtime_error(message), message_(std::move(message)) {}

std::string Exception::ToString() const {
    std::string text{TypeName()};
    if (!message_.empty()) {
        text += ": ";
        text += message_;
    }
    return text;
}

std::string ExceptionText(const std::exception& exception) {
    if (const auto* own = dynamic_cast<const Exception*>(&exception)) {
        return own->ToString();
    }
    return std::string("std::exception: ") + exception.what();
}

}  // namespace Runtime
