#include "platform/runtime/WorkerThread.h"

#include <pthread.h>

#include <csignal>

namespace Runtime {
namespace {

// A new thread inherits its creator's mask, so the creator blocks for the moment of creation
// and then puts its own mask back, whether or not the thread was made.
class BlockedForCreation {
public:
    BlockedForCreation() {
        sigset_t blocked;
        sigfillset(&blocked);
        // Blocking these would turn a fault into a silent kill instead of its report.
        for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
            sigdelset(&blocked, fault);
        }
        pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
    }
    ~BlockedForCreation() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    BlockedForCreation(const BlockedForCreation&) = delete;
    BlockedForCreation& operator=(const BlockedForCreation&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace

std::thread StartWorkerThread(std::function<void()> body) {
    const BlockedForCreation blocked;
    return std::thread(std::move(body));
}

}  // namespace Runtime
