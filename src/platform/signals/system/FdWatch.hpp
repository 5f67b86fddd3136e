#pragma once

#include <functional>
#include <poll.h>
#include <thread>

namespace kobble::platform {

// A thread that waits for a descriptor (inotify, netlink) to have something to read, or for the
// `events` asked for (POLLPRI of a pressure trigger), and calls `ready`, which must take what
// waits, or the call comes again at once. Destroying the watch wakes and joins the thread; the
// descriptor stays its owner's.
class FdWatch {
public:
    FdWatch(int fd, std::function<void()> ready, short events = POLLIN);
    ~FdWatch();

    FdWatch(const FdWatch&) = delete;
    FdWatch& operator=(const FdWatch&) = delete;

private:
    void run(int fd);

    std::function<void()> ready_;
    short events_;
    int wake_ = -1;
    std::thread thread_;
};

} // namespace kobble::platform
