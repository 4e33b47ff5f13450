#pragma once
// A test fixture that owns time and failures: a virtual clock at a fixed date, and a run-loop
// handler that collects unhandled exceptions instead of ending the test program.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/RunLoop.h"
#include "platform/runtime/TimerQueue.h"
#include "platform/runtime/VirtualClock.h"

namespace Runtime::Testing {

class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() {
        Clock::SetCurrent(clock_);
        previous_ = Loop().SetUnhandledExceptionHandler(
            [this](std::exception_ptr error) { unhandled_.push_back(error); });
    }

    ~RuntimeFixture() override {
        Loop().RunUntilIdle();
        // A timer left behind would fire in a later test.
        EXPECT_FALSE(TimerQueue::Instance().NextDue().has_value());
        Loop().SetUnhandledExceptionHandler(previous_);
        Clock::SetCurrent(nullptr);
    }

    static RunLoop& Loop() { return RunLoop::Main(); }

    // 2024-03-01T12:00:00Z.
    static constexpr Clock::WallTime kStart{std::chrono::seconds(1'709'294'400)};

    std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>(kStart);
    std::vector<std::exception_ptr> unhandled_;

private:
    RunLoop::UnhandledExceptionHandler previous_;
};

// The message of a platform exception, for comparing what reached a handler.
inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& exception) {
        return exception.Message();
    } catch (...) {
        return "?";
    }
}

}  // namespace Runtime::Testing
