#pragma once
// Asynchronous work as C++20 coroutines: Task (no result) and TaskOf<T> (a result of type T; the
// name Task cannot be both a class and a template). A task is a shared handle: copies see the same
// state. A coroutine returning Task or TaskOf<T> starts at once and runs on the caller's thread up
// to its first suspension; a failure that escapes it is stored in the task and rethrown where the
// task is awaited (OperationCanceledException makes it canceled instead of faulted).
//
// Awaiting a completed task goes on at once, on the same thread. Awaiting an incomplete one on the
// main thread resumes on the main thread, posted through its SynchronizationContext; anywhere else
// it resumes on whichever thread completes the awaited task. Task::Factory() is in TaskFactory.h.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/runtime/CoroutineFrame.h"
#include "platform/runtime/TaskState.h"

namespace Runtime {

class TaskFactory;

namespace Detail {

template <class T>
class TaskPromise;

// What resumes an awaiting coroutine: a post to the awaiting thread's context when it has one,
// otherwise a direct resume on the completing thread.
std::function<void()> ResumeFromHere(std::coroutine_handle<> frame);

// Throws NullReferenceException for a null task.
void ThrowIfNull(const TaskStateBase* state);

template <class State>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<State> state) : state_(std::move(state)) {
        ThrowIfNull(state_.get());
    }
    bool await_ready() const { return state_->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> frame) {
        return state_->AddContinuation(ResumeFromHere(frame));
    }
    auto await_resume() const {
        if constexpr (std::is_same_v<State, TaskStateBase>) {
            state_->ThrowIfNotSuccessful();
        } else {
            return state_->Result();  // a copy: each awaiter gets its own result
        }
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace Detail

class Task {
public:
    using promise_type = Detail::TaskPromise<void>;

    // A null task; asking it anything throws NullReferenceException.
    Task() = default;
    // Wraps an existing state (for task sources and promises).
    explicit Task(std::shared_ptr<Detail::TaskStateBase> state) : state_(std::move(state)) {}

    // Each throws NullReferenceException for a null task.
    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The failure of a faulted task; nullptr for any other task.
    std::exception_ptr Exception() const;

    static Task CompletedTask();
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled();
    // Completes on a pool thread once milliseconds have passed on the current clock; holds no
    // thread meanwhile. 0 gives a completed task, -1 one that never completes; below -1 throws
    // ArgumentOutOfRangeException.
    static Task Delay(int milliseconds);
    // The process-wide factory that starts tasks on the thread pool (TaskFactory.h).
    static const TaskFactory& Factory();

    // Throws NullReferenceException for a null task.
    Detail::TaskAwaiter<Detail::TaskStateBase> operator co_await() const {
        return Detail::TaskAwaiter<Detail::TaskStateBase>(state_);
    }

protected:
    const std::shared_ptr<Detail::TaskStateBase>& State() const { return state_; }

private:
    std::shared_ptr<Detail::TaskStateBase> state_;
};

template <class T>
class TaskOf : public Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    TaskOf() = default;
    explicit TaskOf(std::shared_ptr<Detail::TaskState<T>> state) : Task(std::move(state)) {}

    static TaskOf FromResult(T value) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return TaskOf(std::move(state));
    }

    // The result of a task that succeeded. Never waits: throws InvalidOperationException while
    // the task runs, and rethrows the failure of a faulted or canceled one.
    const T& Result() const { return Typed()->Result(); }

    Detail::TaskAwaiter<Detail::TaskState<T>> operator co_await() const {
        return Detail::TaskAwaiter<Detail::TaskState<T>>(Typed());
    }

private:
    std::shared_ptr<Detail::TaskState<T>> Typed() const {
        Detail::ThrowIfNull(State().get());
        return std::static_pointer_cast<Detail::TaskState<T>>(State());
    }
};

namespace Detail {

// Cancels state for an OperationCanceledException, faults it for any other failure.
void CompleteWithError(TaskStateBase& state, std::exception_ptr error);

template <class T>
class TaskPromiseBase : public CoroutineFrame {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    // Frees the frame before completing the task, so awaiters resumed by the completion never
    // run beside a frame that is about to go.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            auto complete = frame.promise().TakeCompletion();
            frame.destroy();
            complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
    std::exception_ptr error_;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    TaskOf<T> get_return_object() { return TaskOf<T>(this->state_); }
    template <class U>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    auto TakeCompletion() {
        return [state = std::move(this->state_), error = std::move(this->error_),
                value = std::move(value_)]() mutable {
            if (error) {
                CompleteWithError(*state, std::move(error));
            } else {
                state->TrySetResult(std::move(*value));
            }
        };
    }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    Task get_return_object() { return Task(state_); }
    void return_void() noexcept {}
    auto TakeCompletion() {
        return [state = std::move(state_), error = std::move(error_)]() mutable {
            if (error) {
                CompleteWithError(*state, std::move(error));
            } else {
                state->TrySetResult();
            }
        };
    }
};

}  // namespace Detail
}  // namespace Runtime
