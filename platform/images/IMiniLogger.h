#pragma once
// Where the image kit sends its messages: debug chatter (only with verbose logging on) and errors.

#include <exception>
#include <string>

namespace Images {

class IMiniLogger {
public:
    virtual ~IMiniLogger() = default;

    virtual void Debug(const std::string& message) = 0;
    virtual void Error(const std::string& errorMessage) = 0;
    virtual void Error(const std::string& errorMessage, const std::exception& exception) = 0;
};

}  // namespace Images
