#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kobble::platform {

// Drags of other programs, seen from outside: a program that starts an XDND drag takes the
// "XdndSelection", which XFixes reports; what it offers is its "XdndTypeList", or else the
// selection's TARGETS. A thread of its own with a connection of its own waits for the reports, so
// the pointer tick only reads a counter and a list.
class X11DragSelection {
public:
    static constexpr std::size_t mostTypes = 64;

    // None without an X server or XFixes.
    static std::unique_ptr<X11DragSelection> open(const std::string& display = {});
    ~X11DragSelection();
    X11DragSelection(const X11DragSelection&) = delete;
    X11DragSelection& operator=(const X11DragSelection&) = delete;

    // Grows each time a program takes the drag selection.
    std::int64_t changeCount() const { return count_.load(); }
    // What the latest drag offers; empty until it is known.
    std::vector<std::string> types() const;

private:
    explicit X11DragSelection(std::unique_ptr<XcbConnection> connection);
    void run();
    void taken(xcb_window_t owner);
    void offered(const std::vector<xcb_atom_t>& atoms);

    std::unique_ptr<XcbConnection> connection_;
    xcb_atom_t selection_ = 0, typeList_ = 0, targets_ = 0, property_ = 0;
    xcb_window_t window_ = 0; // asks for TARGETS where there is no type list
    xcb_window_t owner_ = 0;  // of the drag seen last, read from the watch's thread only
    std::uint8_t xfixesEvent_ = 0;
    int wake_[2] = {-1, -1}; // a byte on it ends the thread
    std::atomic<std::int64_t> count_{0};
    mutable std::mutex lock_;
    std::vector<std::string> types_;
    std::thread thread_; // last: starts once the rest is set
};

} // namespace kobble::platform
