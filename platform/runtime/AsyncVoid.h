#pragma once
// The return type of fire-and-forget coroutines such as click handlers: the caller gets no handle.
// The body starts at once and runs synchronously up to its first real suspension. A failure that
// escapes it, before or after a suspension, is posted to the main run loop and raised there,
// outside any handler, where it reaches the loop's unhandled-exception handler.

#include <coroutine>

#include "platform/runtime/CoroutineFrame.h"

namespace Runtime {

class AsyncVoid {
public:
    class promise_type : public Detail::CoroutineFrame {
    public:
        AsyncVoid get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

}  // namespace Runtime
