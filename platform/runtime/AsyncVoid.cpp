/*
 * Sends a coroutine's escaped exception to the main run loop, which rethrows it in a posted task.
 */
#include "platform/runtime/AsyncVoid.h"

#include <exception>

#include "platform/runtime/RunLoop.h"

namespace Runtime {

void AsyncVoid::promise_type::unhandled_exception() noexcept {
    RunLoop::Main().Post([error = std::current_exception()] { std::rethrow_exception(error); });
}

}  // namespace Runtime
