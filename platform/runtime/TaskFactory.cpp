#include "platform/runtime/TaskFactory.h"

#include "platform/runtime/ThreadPool.h"

namespace Runtime {

const TaskFactory& Task::Factory() {
    static const TaskFactory factory;
    return factory;
}

TaskOf<Task> TaskFactory::StartNew(std::function<Task()> body) const {
    auto state = std::make_shared<Detail::TaskState<Task>>();
    ThreadPool::Instance().Post([state, body = std::move(body)] {
        try {
            state->TrySetResult(body());
        } catch (...) {
            Detail::CompleteWithError(*state, std::current_exception());
        }
    });
    return TaskOf<Task>(std::move(state));
}

}  // namespace Runtime
