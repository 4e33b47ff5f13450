#include "platform/runtime/RunLoop.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/HeadlessBackend.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/VirtualClock.h"

namespace Runtime {
namespace {

// Static initialisation runs on the thread that starts main().
const std::thread::id mainThreadId = std::this_thread::get_id();

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return ExceptionText(exception);
    } catch (...) {
        return "unknown exception";
    }
}

// std::_Exit rather than std::exit: the program is in an unknown state and pool threads may still
// be running, so static destructors could fail a second time and hide the first failure. Output
// written so far is flushed by hand, since _Exit does not.
void DefaultUnhandledException(std::exception_ptr error) {
    const std::string text = Describe(error);
    std::cout.flush();
    std::fflush(stdout);
    std::cerr << "Unhandled exception: " << text << std::endl;
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

RunLoop::RunLoop()
    : backend_(std::make_unique<HeadlessBackend>()), unhandled_(DefaultUnhandledException) {}

RunLoop& RunLoop::Main() {
    return Detail::ProcessServices().Loop;
}

bool RunLoop::IsMainThread() {
    return std::this_thread::get_id() == mainThreadId;
}

void RunLoop::Post(Action action) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(action));
    }
    Wake();
}

void RunLoop::PostDelayed(Action action, Clock::Duration delay) {
    const Clock::SteadyTime due = Clock::Current()->SteadyNow() + delay;
    TimerQueue::Instance().Schedule(due, [this, action = std::move(action)] { Post(action); });
}

void RunLoop::Run() {
    while (!stopRequested_.exchange(false)) {
        Pump();
        if (!stopRequested_ && !HasPosted()) {
            backend_->WaitForWork();
        }
    }
}

void RunLoop::Stop() {
    stopRequested_ = true;
    Wake();
}

std::size_t RunLoop::Pump() {
    TimerQueue::Instance().FireDue();
    std::deque<Action> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(posted_);
    }
    for (const Action& action : batch) {
        RunAction(action);
    }
    return batch.size();
}

void RunLoop::RunUntilIdle() {
    ThreadPool& pool = ThreadPool::Instance();
    for (;;) {
        if (Pump() > 0 || HasPosted()) {
            continue;
        }
        // Pool work may post here or schedule a timer that is already due before it goes idle,
        // so both are looked at again once it is.
        if (pool.IsIdle()) {
            const auto next = TimerQueue::Instance().NextDue();
            const bool timerDue = next && *next <= Clock::Current()->SteadyNow();
            if (!timerDue && !HasPosted()) {
                return;
            }
            continue;
        }
        backend_->WaitForWork();
    }
}

void RunLoop::AdvanceClockBy(Clock::Duration duration) {
    const auto clock = std::dynamic_pointer_cast<VirtualClock>(Clock::Current());
    if (!clock) {
        throw InvalidOperationException("The clock can be moved by hand only when it is virtual.");
    }
    // Checked before any timer fires on the way.
    clock->CheckAdvance(duration);
    const Clock::SteadyTime target = clock->SteadyNow() + duration;
    RunUntilIdle();
    for (auto next = TimerQueue::Instance().NextDue(); next && *next <= target;
         next = TimerQueue::Instance().NextDue()) {
        clock->AdvanceTo(*next);
        RunUntilIdle();
    }
    clock->AdvanceTo(target);
    RunUntilIdle();
}

RunLoop::UnhandledExceptionHandler RunLoop::SetUnhandledExceptionHandler(
    UnhandledExceptionHandler handler) {
    UnhandledExceptionHandler previous = std::move(unhandled_);
    unhandled_ = handler ? std::move(handler) : DefaultUnhandledException;
    return previous;
}

void RunLoop::SetBackend(std::unique_ptr<RunLoopBackend> backend) {
    backend_ = std::move(backend);
}

void RunLoop::Wake() {
    backend_->Wake();
}

void RunLoop::Watch(int fd, Action onReadable) {
    backend_->Watch(fd, [this, onReadable = std::move(onReadable)] { RunAction(onReadable); });
}

void RunLoop::Unwatch(int fd) {
    backend_->Unwatch(fd);
}

bool RunLoop::HasPosted() {
    std::lock_guard lock(mutex_);
    return !posted_.empty();
}

void RunLoop::RunAction(const Action& action) {
    try {
        action();
    } catch (...) {
        unhandled_(std::current_exception());
    }
}

}  // namespace Runtime
