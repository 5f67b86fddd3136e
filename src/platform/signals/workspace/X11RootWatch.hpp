#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kobble::platform {

// Tells when the window manager changes the active window or the list of managed windows (root
// properties _NET_ACTIVE_WINDOW and _NET_CLIENT_LIST). It listens on a connection of its own, on
// a thread of its own that sleeps until the server sends something; it never asks the server
// anything after opening, so the reading of what changed stays with the readers.
class X11RootWatch {
public:
    // `changed` runs on the watch's thread, once per batch of changes; it must only hand work on.
    [[nodiscard]] static std::expected<std::unique_ptr<X11RootWatch>, XcbConnection::Error> open(
        const std::string& display, std::function<void()> changed);
    // Wakes the thread and waits for it: once this returns, `changed` is never called again.
    ~X11RootWatch();
    X11RootWatch(const X11RootWatch&) = delete;
    X11RootWatch& operator=(const X11RootWatch&) = delete;

private:
    X11RootWatch(std::unique_ptr<XcbConnection> connection, std::function<void()> changed);
    void run();

    std::unique_ptr<XcbConnection> connection_;
    std::function<void()> changed_;
    int wake_ = -1; // an eventfd the destructor writes to
    std::thread thread_;
};

} // namespace kobble::platform
