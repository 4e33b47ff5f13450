/*
 * One process-wide factory, built on the first call to Task::Factory().
 */
#include "platform/runtime/TaskFactory.h"

namespace Runtime {

const TaskFactory& Task::Factory() {
    static const TaskFactory factory;
    return factory;
}

}  // namespace Runtime
