/*
 * Sets each page test up on a virtual clock, with the app's types registered, fresh session state
 * and a new App. Every diagnostic line written during the test is collected into Diagnostics.
 * TearDown undoes the steps in reverse: it lets the clock run out pending timers, drops the App,
 * restores the previous sink, resets session state and clears the clock. The helpers read the
 * App's modal stack, where pages pushed during a test appear last.
 */
#pragma once
// Headless pages: a virtual clock, the app's classes registered, a fresh App hosting the modal
// stack, and the diagnostic lines written meanwhile.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTypes.h"
#include "app/SessionState.h"
#include "platform/kit/EventArgs.h"
#include "platform/kit/Page.h"
#include "platform/kit/TypeRegistry.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/RunLoop.h"
#include "platform/runtime/VirtualClock.h"

namespace Tallowbrook {

class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed first so the App and every page built later read virtual time, which moves
        // only when a test advances the loop.
        Runtime::Clock::SetCurrent(std::make_shared<Runtime::VirtualClock>(
            Runtime::Clock::WallTime(std::chrono::hours(24 * 365 * 54))));
        Kit::TypeRegistry::Instance().Include(&RegisterAppTypes);
        SessionState::Reset();
        // The returned sink is kept so TearDown can restore it. The lambda captures this, so it
        // must not outlive the fixture.
        previousSink_ = Runtime::Debug::SetSink(
            [this](std::string_view line) { Diagnostics.emplace_back(line); });
        App = std::make_shared<Tallowbrook::App>();
    }

    void TearDown() override {
        // Lets every timed routine still running end before its pages go.
        Loop().AdvanceClockBy(std::chrono::seconds(11));
        // The App is dropped while the capturing sink is still installed, so lines written during
        // its teardown still land in Diagnostics.
        App.reset();
        Runtime::Debug::SetSink(previousSink_);
        SessionState::Reset();
        Runtime::Clock::SetCurrent(nullptr);
    }

    static Runtime::RunLoop& Loop() { return Runtime::RunLoop::Main(); }
    static void Advance(std::chrono::milliseconds duration) { Loop().AdvanceClockBy(duration); }

    const std::vector<std::shared_ptr<Kit::Page>>& Stack() const {
        return App->Navigation().ModalStack();
    }
    // Precondition: the stack holds at least one page. Top<P>() is the variant that checks for an
    // empty stack.
    const Runtime::Type& TopClass() const { return Stack().back()->GetType(); }
    template <class P>
    std::shared_ptr<P> Top() const {
        // Answers nullptr both for an empty stack and for a top page of another class.
        return Stack().empty() ? nullptr : std::dynamic_pointer_cast<P>(Stack().back());
    }

    std::shared_ptr<Tallowbrook::App> App;
    std::vector<std::string> Diagnostics;

private:
    Runtime::Debug::Sink previousSink_;
};

}  // namespace Tallowbrook
