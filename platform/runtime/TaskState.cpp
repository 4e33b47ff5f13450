/*
 * Implements the non-template task state operations: reading the failure, rethrowing the outcome,
 * registering continuations, and completing with a failure or cancellation through TryComplete.
 * All of these share the one mutex.
 */
#include "platform/runtime/TaskState.h"

#include "platform/runtime/Exceptions.h"

namespace Runtime::Detail {

std::exception_ptr TaskStateBase::Exception() const {
    if (Status() != TaskStatus::Faulted) {
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    return error_;
}

void TaskStateBase::ThrowIfNotSuccessful() const {
    switch (Status()) {
        case TaskStatus::Running:
            throw InvalidOperationException("The task has not completed yet.");
        case TaskStatus::RanToCompletion:
            return;
        case TaskStatus::Faulted:
        case TaskStatus::Canceled:
            break;
    }
    // The error is copied under the lock and rethrown only after it is released, so no handler
    // runs with the mutex held.
    std::exception_ptr error;
    {
        std::lock_guard lock(mutex_);
        error = error_;
    }
    if (error) {
        std::rethrow_exception(error);
    }
    // A canceled task with no recorded cancellation exception ends here.
    throw TaskCanceledException();
}

bool TaskStateBase::AddContinuation(std::function<void()> continuation) {
    std::lock_guard lock(mutex_);
    // This is checked under the same mutex TryComplete holds while it swaps the list out, so a
    // continuation is either taken by that swap and run, or refused here; none is lost.
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Running) {
        return false;
    }
    continuations_.push_back(std::move(continuation));
    return true;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    return TryComplete(TaskStatus::Faulted, std::move(error), [] {});
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr cancellation) {
    return TryComplete(TaskStatus::Canceled, std::move(cancellation), [] {});
}

}  // namespace Runtime::Detail
