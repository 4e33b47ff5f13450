#pragma once
// A logger that keeps what it is told, for checking what the image service reports.

#include <string>
#include <vector>

#include "platform/images/IMiniLogger.h"
#include "platform/runtime/Exceptions.h"

namespace Images::Testing {

class RecordingLogger : public IMiniLogger {
public:
    struct Failure {
        std::string Message;
        std::string ExceptionText;
    };

    void Debug(const std::string& message) override { Debugs.push_back(message); }
    void Error(const std::string& errorMessage) override { Failures.push_back({errorMessage, ""}); }
    void Error(const std::string& errorMessage, const std::exception& exception) override {
        Failures.push_back({errorMessage, Runtime::ExceptionText(exception)});
    }

    std::vector<std::string> Debugs;
    std::vector<Failure> Failures;
};

}  // namespace Images::Testing
