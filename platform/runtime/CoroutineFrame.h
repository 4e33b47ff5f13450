#pragma once
// Every coroutine frame of Task, TaskOf and AsyncVoid links itself into one process-wide list
// while it exists. A frame suspended on something that never completes is kept by a cycle (the
// awaited task's state resumes the frame, the frame holds the task); the list keeps such frames
// reachable until exit rather than destroying them then, when their locals' destructors would
// run after other statics are gone. The count lets tests check that finished frames are freed.

#include <cstddef>

namespace Runtime::Detail {

class CoroutineFrame {
public:
    CoroutineFrame();
    CoroutineFrame(const CoroutineFrame&) = delete;
    CoroutineFrame& operator=(const CoroutineFrame&) = delete;
    ~CoroutineFrame();

    // How many coroutine frames exist right now.
    static std::size_t LiveCount();

private:
    CoroutineFrame* previous_ = nullptr;
    CoroutineFrame* next_ = nullptr;
};

}  // namespace Runtime::Detail
