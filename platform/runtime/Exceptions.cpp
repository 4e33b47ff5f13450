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

}  // namespace Runtime
