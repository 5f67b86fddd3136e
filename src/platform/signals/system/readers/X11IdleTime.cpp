/*
 * Holds one X connection and one info record, both acquired in open() and reused for every idle
 * query. A step that fails in open() returns null, and Connection's destructor frees whatever was
 * acquired by then. seconds() overwrites the shared record.
 */
#include "platform/signals/system/readers/X11IdleTime.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace kobble::platform {

struct X11IdleTime::Connection {
    Display* display = nullptr;
    XScreenSaverInfo* info = nullptr;

    ~Connection() {
        if (info) XFree(info);
        if (display) XCloseDisplay(display);
    }
};

std::unique_ptr<X11IdleTime> X11IdleTime::open(const std::string& display) {
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(display.empty() ? nullptr : display.c_str());
    if (!connection->display) return nullptr;
    int event = 0;
    int error = 0;
    if (!XScreenSaverQueryExtension(connection->display, &event, &error)) return nullptr;
    connection->info = XScreenSaverAllocInfo();
    if (!connection->info) return nullptr;
    return std::unique_ptr<X11IdleTime>(new X11IdleTime(std::move(connection)));
}

X11IdleTime::X11IdleTime(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

// Defaulted here because the unique_ptr can only delete Connection where its definition is
// visible.
X11IdleTime::~X11IdleTime() = default;

std::optional<double> X11IdleTime::seconds() const {
    Display* display = connection_->display;
    if (!XScreenSaverQueryInfo(display, DefaultRootWindow(display), connection_->info)) return std::nullopt;
    // The extension reports milliseconds: an idle of 1500 gives 1.5.
    return double(connection_->info->idle) / 1000;
}

} // namespace kobble::platform
