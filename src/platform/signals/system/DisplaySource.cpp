/*
 * Turns the X server's screen list into a screen count, a list of external connectors and docking
 * events. start() opens the view, registers read() for its changes and calls it once itself. Each
 * read() writes the snapshot first, then compares the number of external screens with the one kept
 * from the reading before and emits the event, if there is one, under the same ticket.
 */
#include "platform/signals/system/DisplaySource.hpp"

#include "platform/x11/displays/X11Displays.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

#include <array>

namespace kobble::platform {

DisplaySource::DisplaySource(std::string display) : display_(std::move(display)) {}

DisplaySource::~DisplaySource() { stop(); }

bool DisplaySource::isBuiltIn(std::string_view connector) {
    static constexpr std::array<std::string_view, 3> panels{"eDP", "LVDS", "DSI"};
    // Matched by prefix, since connector names go on with a number: eDP-1 is a panel, DP-1 and
    // HDMI-1 are external.
    return std::ranges::any_of(panels, [connector](std::string_view panel) { return connector.starts_with(panel); });
}

DisplaySource::Reading DisplaySource::readingOf(const std::vector<stage::Screen>& screens) {
    Reading reading{.count = int(screens.size()), .external = {}};
    for (const stage::Screen& screen : screens) {
        if (!isBuiltIn(screen.uuid)) reading.external.push_back(screen.uuid);
    }
    return reading;
}

std::optional<signals::SignalEvent> DisplaySource::dockingChange(std::optional<int> last, const Reading& now) {
    const int external = int(now.external.size());
    if (!last) return std::nullopt;
    // Going from 1 external screen to 2 docks again, from 2 to 1 says nothing, and from 1 to 0
    // undocks.
    if (external > *last) return signals::event::Docked{.displays = now.count};
    if (external == 0 && *last > 0) return signals::event::Undocked{};
    return std::nullopt;
}

void DisplaySource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    ticket_ = run_.begin(std::move(hub));
    auto displays = X11Displays::open(display_, std::nullopt);
    if (!displays) {
        absent_.say("No X display to read the screens of.");
        return;
    }
    displays_ = std::move(*displays);
    displays_->onChange([this] { read(); });
    read();
}

void DisplaySource::stop() {
    displays_.reset();
    run_.end();
}

void DisplaySource::read() {
    const Reading reading = readingOf(displays_->screens());
    run_.update(ticket_, [reading](signals::SignalSnapshot& s) {
        s.displayCount = reading.count;
        s.externalDisplays = reading.external;
    });
    if (const auto event = dockingChange(lastExternal_, reading)) run_.emit(ticket_, *event);
    lastExternal_ = int(reading.external.size());
}

} // namespace kobble::platform
