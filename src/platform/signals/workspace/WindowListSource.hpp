#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

class X11ActiveApp;
class WindowListReader;
class XcbConnection;

// The window-list source: how many ordinary windows are on screen, whether the front
// application has one (its active window is ordinary: X11 windows do not reliably tell their
// application, so its other windows are not looked for), and whether it runs full screen (its
// active window asked the window manager for _NET_WM_STATE_FULLSCREEN). Ticks every second on "kobble.signals.windows" with the
// desktop stage's window reader, which asks the server again only after the server has reported
// a change, so most ticks cost one round trip (the active window).
class WindowListSource final : public signals::SignalSource {
public:
    static constexpr double tickEvery = 1; // seconds

    // Windows of `ownProcess` (this program's pets) are not counted.
    explicit WindowListSource(std::string display = {}, std::optional<std::uint32_t> ownProcess = std::nullopt,
                              TimerClock& clock = TimerClock::shared());
    ~WindowListSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;
    // Returns once the work queued so far has run, for callers that must see its writes.
    void drain() { loop_.queue().drain(); }

private:
    bool open();
    void tick(SourceLoop::Ticket ticket);

    std::string display_;
    std::optional<std::uint32_t> ownProcess_;
    // Queue only; the reader reads through `connection_`.
    std::unique_ptr<XcbConnection> connection_;
    std::unique_ptr<WindowListReader> windows_;
    std::unique_ptr<X11ActiveApp> active_;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
