/*
 * Holds the non-template parts of tasks: how an awaiting coroutine is resumed, null checks,
 * sorting a failure into canceled or faulted, and the ready-made tasks. Each factory builds a
 * fresh void state and completes it at once; Delay instead leaves it running and completes it
 * later through the timer queue and the pool.
 */
#include "platform/runtime/Task.h"

#include <chrono>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/SynchronizationContext.h"
#include "platform/runtime/ThreadPool.h"
#include "platform/runtime/TimerQueue.h"

namespace Runtime {
namespace Detail {

std::function<void()> ResumeFromHere(std::coroutine_handle<> frame) {
    if (SynchronizationContext* context = SynchronizationContext::Current()) {
        // Current() is read here, on the awaiting thread at suspension, so the resume goes back to
        // that thread's context whichever thread completes the task.
        return [context, frame] { context->Post([frame] { frame.resume(); }); };
    }
    return [frame] { frame.resume(); };
}

void ThrowIfNull(const TaskStateBase* state) {
    if (state == nullptr) {
        throw NullReferenceException();
    }
}

void CompleteWithError(TaskStateBase& state, std::exception_ptr error) {
    try {
        // Rethrowing is how the stored exception's type is tested; a type derived from
        // OperationCanceledException also cancels the task.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        state.TrySetCanceled(std::move(error));
    } catch (...) {
        state.TrySetException(std::move(error));
    }
}

}  // namespace Detail

TaskStatus Task::Status() const {
    Detail::ThrowIfNull(state_.get());
    return state_->Status();
}

std::exception_ptr Task::Exception() const {
    Detail::ThrowIfNull(state_.get());
    return state_->Exception();
}

Task Task::CompletedTask() {
    auto state = std::make_shared<Detail::TaskState<void>>();
    state->TrySetResult();
    return Task(std::move(state));
}

Task Task::FromException(std::exception_ptr error) {
    // A null error is refused, with the parameter named 'exception'.
    if (!error) {
        throw ArgumentNullException("Value cannot be null. (Parameter 'exception')");
    }
    auto state = std::make_shared<Detail::TaskState<void>>();
    state->TrySetException(std::move(error));
    return Task(std::move(state));
}

Task Task::FromCanceled() {
    auto state = std::make_shared<Detail::TaskState<void>>();
    state->TrySetCanceled();
    return Task(std::move(state));
}

Task Task::Delay(int milliseconds) {
    if (milliseconds < -1) {
        throw ArgumentOutOfRangeException(
            "The value needs to be either -1 (signifying an infinite timeout), 0 or a positive "
            "integer. (Parameter 'millisecondsDelay')");
    }
    if (milliseconds == 0) {
        // A 0 delay gives a new completed task without touching the timer queue.
        return CompletedTask();
    }
    auto state = std::make_shared<Detail::TaskState<void>>();
    // Only positive delays are scheduled; for -1 nothing ever completes the state, so the task
    // stays running.
    if (milliseconds > 0) {
        // The timer only hands the completion to the pool, so what follows the delay runs there.
        const Clock::SteadyTime due =
            Clock::Current()->SteadyNow() + std::chrono::milliseconds(milliseconds);
        TimerQueue::Instance().Schedule(
            due, [state] { ThreadPool::Instance().Post([state] { state->TrySetResult(); }); });
    }
    return Task(std::move(state));
}

}  // namespace Runtime
