#pragma once
// The run loop, thread pool and timers of the process, made together so that they are torn down
// in a safe order at exit: timers first (they feed the pool and the loop), then the pool (its
// workers post to the loop), then the loop.

#include "platform/runtime/RunLoop.h"
#include "platform/runtime/ThreadPool.h"
#include "platform/runtime/TimerQueue.h"

namespace Runtime::Detail {

struct Services {
    Services();

    RunLoop Loop;
    ThreadPool Pool;
    TimerQueue Timers;
};

Services& ProcessServices();

}  // namespace Runtime::Detail
