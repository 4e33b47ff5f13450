#include "platform/runtime/HeadlessBackend.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace Runtime {

HeadlessBackend::HeadlessBackend() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeFd_ < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

HeadlessBackend::~HeadlessBackend() {
    close(wakeFd_);
}

void HeadlessBackend::WaitForWork() {
    std::vector<pollfd> fds{{wakeFd_, POLLIN, 0}};
    for (const auto& [fd, handler] : watched_) {
        fds.push_back({fd, POLLIN, 0});
    }
    if (poll(fds.data(), fds.size(), -1) <= 0) {
        return;  // a signal: the caller looks for work and waits again
    }
    if (fds[0].revents != 0) {
        std::uint64_t count = 0;
        // Reading resets the event; it is non-blocking, so a lost race only reads nothing.
        [[maybe_unused]] const ssize_t read = ::read(wakeFd_, &count, sizeof count);
        // Cleared after the read: a Wake() between the two is answered by this return.
        woken_ = false;
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
        if (fds[i].revents == 0) {
            continue;
        }
        // Looked up afresh: an earlier handler may have unwatched or replaced this one.
        const auto found = std::find_if(watched_.begin(), watched_.end(), [&](const auto& entry) {
            return entry.first == fds[i].fd;
        });
        if (found != watched_.end()) {
            const std::function<void()> handler = found->second;
            handler();
        }
    }
}

void HeadlessBackend::Wake() {
    if (!woken_.exchange(true)) {
        const std::uint64_t one = 1;
        // The event only needs to become readable; it cannot overflow from single increments.
        [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
    }
}

void HeadlessBackend::Watch(int fd, std::function<void()> onReadable) {
    const auto found = std::find_if(watched_.begin(), watched_.end(),
                                    [&](const auto& entry) { return entry.first == fd; });
    if (found != watched_.end()) {
        found->second = std::move(onReadable);
    } else {
        watched_.emplace_back(fd, std::move(onReadable));
    }
}

void HeadlessBackend::Unwatch(int fd) {
    std::erase_if(watched_, [&](const auto& entry) { return entry.first == fd; });
}

}  // namespace Runtime
