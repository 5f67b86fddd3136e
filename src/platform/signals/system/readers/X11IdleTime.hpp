#pragma once

#include "platform/signals/system/readers/IdleTime.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// Seconds since the last keyboard or pointer input on an X display, from the server's
// screensaver extension.
class X11IdleTime final : public IdleTime {
public:
    // None when the display cannot be opened or lacks the extension; `display` empty means
    // $DISPLAY.
    static std::unique_ptr<X11IdleTime> open(const std::string& display = {});
    ~X11IdleTime() override;

    X11IdleTime(const X11IdleTime&) = delete;
    X11IdleTime& operator=(const X11IdleTime&) = delete;

    std::optional<double> seconds() const override;

private:
    struct Connection;
    explicit X11IdleTime(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

} // namespace kobble::platform
