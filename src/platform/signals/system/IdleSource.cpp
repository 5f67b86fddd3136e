#include "platform/signals/system/IdleSource.hpp"

#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

IdleSource::IdleSource(std::string display, TimerClock& clock) : display_(std::move(display)), loop_("idle", clock) {}

void IdleSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), interval, [this](SourceRun::Ticket ticket) {
        if (!idle_) idle_ = X11IdleTime::open(display_);
        if (!idle_) {
            loop_.goQuiet(ticket, "The X server does not tell idle time (no display or no screensaver extension).");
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
