#include "platform/runtime/SignalWatcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include "platform/runtime/RunLoop.h"

namespace Runtime {
namespace {

// The write end of the live watcher's pipe; -1 when none lives.
std::atomic<int> signalPipe{-1};

// Async-signal-safe: one write, errno kept for the code it interrupted.
void OnSignal(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe.load(), &byte, 1);
    errno = saved;
}

}  // namespace

SignalWatcher::SignalWatcher(std::vector<int> signals, Handler onSignal)
    : signals_(std::move(signals)), onSignal_(std::move(onSignal)) {
    if (signalPipe.load() >= 0) {
        throw std::logic_error("another signal watcher lives");
    }
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    signalPipe = pipe_[1];
    RunLoop::Main().Watch(pipe_[0], [this] { OnReadable(); });
    for (const int signal : signals_) {
        Catch(signal);
    }
}

SignalWatcher::~SignalWatcher() {
    for (const int signal : signals_) {
        std::signal(signal, SIG_DFL);
    }
    RunLoop::Main().Unwatch(pipe_[0]);
    signalPipe = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

void SignalWatcher::Catch(int signal) {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(signal, &action, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "sigaction");
    }
}

void SignalWatcher::OnReadable() {
    unsigned char received[64];
    const ssize_t count = read(pipe_[0], received, sizeof received);
    for (ssize_t i = 0; i < count; ++i) {
        onSignal_(received[i]);
    }
}

}  // namespace Runtime
