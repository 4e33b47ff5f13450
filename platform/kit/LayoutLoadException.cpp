/*
 * Builds the exception's message from the resource name, the place and the description, and keeps
 * each part separately for callers that want them apart.
 */
#include "platform/kit/LayoutLoadException.h"

#include <fmt/format.h>

#include <utility>

namespace Kit {
namespace {

std::string MessageOf(const std::string& resourceName, int line, int column,
                      const std::string& description) {
    if (line == 0) {
        return fmt::format("{}: {}", resourceName, description);
    }
    return fmt::format("{}, line {}, column {}: {}", resourceName, line, column, description);
}

}  // namespace

LayoutLoadException::LayoutLoadException(LayoutError error, std::string resourceName, int line,
                                         int column, std::string description)
    : Runtime::Exception(MessageOf(resourceName, line, column, description)),
      error_(error),
      resourceName_(std::move(resourceName)),
      line_(line),
      column_(column),
      description_(std::move(description)) {}

}  // namespace Kit
