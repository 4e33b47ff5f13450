#pragma once
// The image kit's logger when nobody configures one: each message is one line on stderr.

#include "platform/images/IMiniLogger.h"

namespace Images {

class ConsoleLogger : public IMiniLogger {
public:
    void Debug(const std::string& message) override;
    void Error(const std::string& errorMessage) override;
    // Writes the message and the exception's full text as one line pair, in one write.
    void Error(const std::string& errorMessage, const std::exception& exception) override;
};

}  // namespace Images
