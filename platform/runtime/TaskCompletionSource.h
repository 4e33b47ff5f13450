#pragma once
// A task completed by hand: whoever holds the source decides when, and how, its task ends.
// Copies share one task. Continuations of the task run inside the Set call that completes it.

#include <exception>
#include <memory>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Task.h"

namespace Runtime {
namespace Detail {

template <class T>
class TaskSourceBase {
public:
    // Each throws InvalidOperationException when the task has completed already; the Try forms
    // return false instead.
    void SetException(std::exception_ptr error) { Check(TrySetException(std::move(error))); }
    bool TrySetException(std::exception_ptr error) {
        return state_->TrySetException(std::move(error));
    }
    void SetCanceled() { Check(TrySetCanceled()); }
    bool TrySetCanceled() { return state_->TrySetCanceled(); }

protected:
    static void Check(bool completedNow) {
        if (!completedNow) {
            throw InvalidOperationException(
                "An attempt was made to transition a task to a final state when it had already "
                "completed.");
        }
    }

    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

}  // namespace Detail

template <class T = void>
class TaskCompletionSource : public Detail::TaskSourceBase<T> {
public:
    TaskOf<T> Task() const { return TaskOf<T>(this->state_); }
    void SetResult(T value) { this->Check(TrySetResult(std::move(value))); }
    bool TrySetResult(T value) { return this->state_->TrySetResult(std::move(value)); }
};

template <>
class TaskCompletionSource<void> : public Detail::TaskSourceBase<void> {
public:
    Runtime::Task Task() const { return Runtime::Task(state_); }
    void SetResult() { Check(TrySetResult()); }
    bool TrySetResult() { return state_->TrySetResult(); }
};

}  // namespace Runtime
