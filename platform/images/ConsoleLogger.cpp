#include "platform/images/ConsoleLogger.h"

#include <cstdio>

#include "platform/runtime/Exceptions.h"

namespace Images {

namespace {

// One fwrite per message, so lines from different threads never interleave.
void WriteLine(std::string text) {
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void ConsoleLogger::Debug(const std::string& message) {
    WriteLine(message);
}

void ConsoleLogger::Error(const std::string& errorMessage) {
    WriteLine(errorMessage);
}

void ConsoleLogger::Error(const std::string& errorMessage, const std::exception& exception) {
    WriteLine(errorMessage + '\n' + Runtime::ExceptionText(exception));
}

}  // namespace Images
