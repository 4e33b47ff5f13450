#include "app/ImageLibraryLogger.h"

#include "platform/runtime/Debug.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Exceptions.h"

namespace Tallowbrook {

void ImageLibraryLogger::Debug(const std::string& message) {
    Runtime::Debug::WriteLine(message);
}

void ImageLibraryLogger::Error(const std::string& errorMessage) {
    Runtime::Debug::WriteLine(errorMessage);
}

void ImageLibraryLogger::Error(const std::string& errorMessage, const std::exception& exception) {
    // The separator is the platform's line break, so the exception starts on a line of its own
    // while the whole stays one write.
    Error(errorMessage + std::string(Runtime::Environment::NewLine()) +
          Runtime::ExceptionText(exception));
}

}  // namespace Tallowbrook
