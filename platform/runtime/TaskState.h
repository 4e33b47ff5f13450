#pragma once
// The shared state behind a task handle: its status, its outcome and the continuations waiting
// for it. Thread-safe; continuations run on the thread that completes the task, after the lock is
// released and in the order they were added.

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Runtime {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

namespace Detail {

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    // The failure of a faulted task; nullptr otherwise (a canceled task included).
    std::exception_ptr Exception() const;
    // Rethrows the failure of a faulted task, or of a canceled one (TaskCanceledException unless
    // a cancellation exception was recorded); does nothing for a task that succeeded.
    // Throws InvalidOperationException while the task is still running.
    void ThrowIfNotSuccessful() const;

    // Adds a continuation to run when the task completes; returns false, adding nothing, when it
    // has completed already (the caller then goes on at once).
    bool AddContinuation(std::function<void()> continuation);

    // Each returns false, changing nothing, when the task has completed already.
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled(std::exception_ptr cancellation = nullptr);

protected:
    // Completes the task: under the lock, if still running, calls store() and records status;
    // then runs the continuations.
    template <class Store>
    bool TryComplete(TaskStatus status, std::exception_ptr error, Store&& store) {
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard lock(mutex_);
            if (status_.load(std::memory_order_relaxed) != TaskStatus::Running) {
                return false;
            }
            store();
            error_ = std::move(error);
            continuations.swap(continuations_);
            status_.store(status, std::memory_order_release);
        }
        for (auto& continuation : continuations) {
            continuation();
        }
        return true;
    }

private:
    mutable std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Running};
    std::exception_ptr error_;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        return TryComplete(TaskStatus::RanToCompletion, nullptr,
                           [&] { result_.emplace(std::move(value)); });
    }
    // The result; rethrows as ThrowIfNotSuccessful does.
    const T& Result() const {
        ThrowIfNotSuccessful();
        return *result_;
    }

private:
    std::optional<T> result_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() {
        return TryComplete(TaskStatus::RanToCompletion, nullptr, [] {});
    }
    void Result() const { ThrowIfNotSuccessful(); }
};

}  // namespace Detail
}  // namespace Runtime
