#pragma once
// Starts tasks on the thread pool: Task::Factory().StartNew(body).

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include "platform/runtime/Task.h"
#include "platform/runtime/ThreadPool.h"

namespace Runtime {

class TaskFactory {
public:
    // Runs body on a pool thread and returns at once. The returned task completes as soon as body
    // has returned, with the task body returned as its result (not when that inner task ends);
    // it faults with what body throws. A template, so that a small body travels to the pool
    // inside the queued work instead of in an allocation of its own.
    template <std::invocable Body>
    TaskOf<Task> StartNew(Body body) const {
        auto state = std::make_shared<Detail::TaskState<Task>>();
        ThreadPool::Instance().Post([state, body = std::move(body)]() mutable {
            try {
                state->TrySetResult(body());
            } catch (...) {
                Detail::CompleteWithError(*state, std::current_exception());
            }
        });
        return TaskOf<Task>(std::move(state));
    }
};

}  // namespace Runtime
