#pragma once
// Starts tasks on the thread pool: Task::Factory().StartNew(body).

#include <functional>

#include "platform/runtime/Task.h"

namespace Runtime {

class TaskFactory {
public:
    // Runs body on a pool thread and returns at once. The returned task completes as soon as body
    // has returned, with the task body returned as its result (not when that inner task ends);
    // it faults with what body throws.
    TaskOf<Task> StartNew(std::function<Task()> body) const;
};

}  // namespace Runtime
