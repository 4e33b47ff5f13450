#pragma once
// The app's logger for the image kit: every message, debug or error, becomes one write to the
// diagnostic sink, unchanged and without a level marker. Holds no state; safe from any thread.

#include "platform/images/IMiniLogger.h"

namespace Tallowbrook {

class ImageLibraryLogger : public Images::IMiniLogger {
public:
    void Debug(const std::string& message) override;
    void Error(const std::string& errorMessage) override;
    // One write: the message, the platform's line separator, then the exception's full text.
    void Error(const std::string& errorMessage, const std::exception& exception) override;
};

}  // namespace Tallowbrook
