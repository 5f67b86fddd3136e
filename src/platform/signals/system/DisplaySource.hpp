#pragma once

#include "platform/signals/AbsenceNote.hpp"
#include "platform/signals/source/SourceRun.hpp"
#include "signals/SignalSource.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {
struct Screen;
}

namespace kobble::platform {

class X11Displays;

// The connected screens and docking: an external screen added emits `docked`, the last one gone
// `undocked`. It reads the monitors RandR reports through a desktop view of its own, told of
// every change by the X server; it lives on the main thread (start and stop there).
class DisplaySource final : public signals::SignalSource {
public:
    // `display` empty: $DISPLAY.
    explicit DisplaySource(std::string display = {});
    ~DisplaySource() override;

    signals::SignalKinds kinds() const override { return {signals::SignalKind::displays}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

    struct Reading {
        int count = 0;
        std::vector<std::string> external; // connector names, in screen order
        bool operator==(const Reading&) const = default;
    };
    static Reading readingOf(const std::vector<stage::Screen>& screens);
    // Laptop panels: embedded DisplayPort, LVDS and DSI connectors.
    static bool isBuiltIn(std::string_view connector);
    // What a new number of external screens says after `last` (none at the first reading):
    // more than before docks, none after some undocks, anything else says nothing.
    static std::optional<signals::SignalEvent> dockingChange(std::optional<int> last, const Reading& now);

private:
    void read();

    std::string display_;
    std::unique_ptr<X11Displays> displays_;
    std::optional<int> lastExternal_; // kept across stops, so a later start compares with it
    SourceRun run_;
    SourceRun::Ticket ticket_ = 0;
    AbsenceNote absent_{"displays"};
};

} // namespace kobble::platform
