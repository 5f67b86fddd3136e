/*
 * One thread sleeps in poll() without a timeout on two descriptors, the caller's and an eventfd of
 * its own that the destructor writes to end the wait.
 */
#include "platform/signals/system/FdWatch.hpp"

#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace kobble::platform {

FdWatch::FdWatch(int fd, std::function<void()> ready, short events)
    : ready_(std::move(ready)), events_(events), wake_(::eventfd(0, EFD_CLOEXEC)), thread_([this, fd] { run(fd); }) {}

FdWatch::~FdWatch() {
    const std::uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one); // an eventfd write of 1 cannot fail short of overflow
    // Waits for a `ready_` call under way, so the callback must not destroy its own watch.
    thread_.join();
    ::close(wake_);
}

void FdWatch::run(int fd) {
    for (;;) {
        pollfd fds[2] = {{.fd = fd, .events = events_, .revents = 0}, {.fd = wake_, .events = POLLIN, .revents = 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents != 0) return;
        // poll() reports these unasked, and going on could return at once again and again.
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
        if (fds[0].revents & events_) ready_();
    }
}

} // namespace kobble::platform
