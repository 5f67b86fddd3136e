/*
 * Each tick asks the zones for one level and writes it to the snapshot; without a level the source
 * goes quiet.
 */
#include "platform/signals/system/ThermalSource.hpp"

#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

// `zones_` is declared before `root_`, so it is built from the path before the move takes it.
ThermalSource::ThermalSource(TimerClock& clock, std::filesystem::path root)
    : zones_(root), root_(std::move(root)), loop_("thermal", clock) {}

void ThermalSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), interval, [this](SourceRun::Ticket ticket) {
        const auto level = zones_.level();
        if (!level) {
            loop_.goQuiet(ticket, "No thermal zone to read under " + root_.string() + ".");
            return;
        }
        loop_.run().update(ticket, [level = signals::ThermalLevel(*level)](signals::SignalSnapshot& s) { s.thermal = level; });
    });
}

} // namespace kobble::platform
