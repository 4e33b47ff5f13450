#include "platform/runtime/SignalWatcher.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include "platform/runtime/RunLoop.h"

namespace Runtime {
namespace {

std::atomic<bool> watcherLives{false};

sigset_t SetOf(const std::vector<int>& signals) {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : signals) {
        sigaddset(&set, signal);
    }
    return set;
}

}  // namespace

SignalWatcher::SignalWatcher(const std::vector<int>& signals, Handler onSignal)
    : onSignal_(std::move(onSignal)) {
    if (watcherLives.exchange(true)) {
        throw std::logic_error("another signal watcher lives");
    }
    const sigset_t watched = SetOf(signals);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &watched, &previous);
    sigemptyset(&blocked_);
    for (const int signal : signals) {
        if (sigismember(&previous, signal) == 0) {
            sigaddset(&blocked_, signal);
        }
    }
    fd_ = signalfd(-1, &watched, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        pthread_sigmask(SIG_UNBLOCK, &blocked_, nullptr);
        watcherLives = false;
        throw std::system_error(error, std::generic_category(), "signalfd");
    }
    RunLoop::Main().Watch(fd_, [this] { OnReadable(); });
}

SignalWatcher::~SignalWatcher() {
    RunLoop::Main().Unwatch(fd_);
    close(fd_);
    // What arrived since the loop last read goes back to the default action at once.
    pthread_sigmask(SIG_UNBLOCK, &blocked_, nullptr);
    watcherLives = false;
}

// Raised while blocked, the signal waits on this thread; unblocking it then acts on it before
// the mask call returns. Where the system drops the stop (a process group that no shell
// controls), it returns at once.
void SignalWatcher::RaiseWithDefaultAction(int signal) {
    const sigset_t one = SetOf({signal});
    std::raise(signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    pthread_sigmask(SIG_BLOCK, &one, nullptr);
}

// One signal per turn of the loop: its handler may end this watcher, and what is left stays
// readable for the next turn.
void SignalWatcher::OnReadable() {
    signalfd_siginfo received{};
    if (read(fd_, &received, sizeof received) == static_cast<ssize_t>(sizeof received)) {
        onSignal_(static_cast<int>(received.ssi_signo));
    }
}

}  // namespace Runtime
