#include "platform/signals/system/IdleSource.hpp"

#include "platform/signals/system/readers/WaylandIdleTime.hpp"
#include "platform/signals/system/readers/X11IdleTime.hpp"
#include "signals/SignalSnapshot.hpp"

#include <cstdlib>

namespace kobble::platform {

IdleSource::Servers IdleSource::Servers::ofSession() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return {.wayland = wayland ? wayland : "", .x11 = {}};
}

IdleSource::IdleSource(Servers servers, TimerClock& clock) : servers_(std::move(servers)), loop_("idle", clock) {}

// XWayland tells no idle time, or one that counts only the input of X11 windows, so in a Wayland
// session the compositor is asked first.
std::unique_ptr<IdleTime> IdleSource::open() const {
    if (!servers_.wayland.empty()) {
        if (auto compositor = WaylandIdleTime::open(servers_.wayland)) return compositor;
    }
    return X11IdleTime::open(servers_.x11);
}

void IdleSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), interval, [this](SourceRun::Ticket ticket) {
        if (!idle_) idle_ = open();
        if (!idle_) {
            loop_.goQuiet(ticket, servers_.wayland.empty()
                                      ? "The X server does not tell idle time (no display or no screensaver extension)."
                                      : "Neither the Wayland compositor (no ext-idle-notify-v1 or org_kde_kwin_idle) "
                                        "nor the X server tells idle time.");
            return;
        }
        const auto seconds = idle_->seconds();
        if (!seconds) return;
        loop_.run().update(ticket, [seconds = *seconds](signals::SignalSnapshot& s) { s.idleSeconds = seconds; });
    });
}

void IdleSource::stop() {
    loop_.stop(); // no tick runs from here on
    idle_.reset();
}

} // namespace kobble::platform
