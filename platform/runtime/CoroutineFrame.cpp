/*
 * Keeps the live-frame list as an intrusive doubly linked list. Each frame pushes itself at the
 * head when built and unlinks itself when destroyed, both under the list's mutex, which also
 * guards the count that LiveCount reads.
 */
#include "platform/runtime/CoroutineFrame.h"

#include <mutex>

namespace Runtime::Detail {
namespace {

struct FrameList {
    std::mutex Mutex;
    CoroutineFrame* Head = nullptr;
    std::size_t Count = 0;
};

// Never destroyed: frames may still be unlinking while statics are torn down.
FrameList& Frames() {
    static auto* frames = new FrameList;
    return *frames;
}

}  // namespace

CoroutineFrame::CoroutineFrame() {
    FrameList& frames = Frames();
    std::lock_guard lock(frames.Mutex);
    next_ = frames.Head;
    if (next_ != nullptr) {
        next_->previous_ = this;
    }
    frames.Head = this;
    ++frames.Count;
}

// A frame without a previous one is the head, so the head moves to its successor.
CoroutineFrame::~CoroutineFrame() {
    FrameList& frames = Frames();
    std::lock_guard lock(frames.Mutex);
    if (previous_ != nullptr) {
        previous_->next_ = next_;
    } else {
        frames.Head = next_;
    }
    if (next_ != nullptr) {
        next_->previous_ = previous_;
    }
    --frames.Count;
}

std::size_t CoroutineFrame::LiveCount() {
    FrameList& frames = Frames();
    std::lock_guard lock(frames.Mutex);
    return frames.Count;
}

}  // namespace Runtime::Detail
