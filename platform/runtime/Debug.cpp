/*
 * Keeps one process-wide sink in a function-local static behind a mutex, so WriteLine and SetSink
 * take turns: a sink is never swapped mid-write, and it never receives two lines at once.
 */
#include "platform/runtime/Debug.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/runtime/Environment.h"

namespace Runtime {
namespace {

void WriteToStderr(std::string_view line) {
    std::string text(line);
    // The break is appended before the single fwrite, and the flush follows at once, so nothing
    // stays buffered.
    text += Environment::NewLine();
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

struct SinkSlot {
    std::mutex Mutex;
    Debug::Sink Sink = WriteToStderr;
};

SinkSlot& Slot() {
    static SinkSlot slot;
    return slot;
}

}  // namespace

void Debug::WriteLine(std::string_view line) {
    SinkSlot& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    slot.Sink(line);
}

Debug::Sink Debug::SetSink(Sink sink) {
    SinkSlot& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    Sink previous = std::move(slot.Sink);
    slot.Sink = sink ? std::move(sink) : WriteToStderr;
    return previous;
}

}  // namespace Runtime
