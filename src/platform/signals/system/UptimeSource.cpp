/*
 * Each tick reads the uptime from the file and writes it to the snapshot under the run's ticket.
 */
#include "platform/signals/system/UptimeSource.hpp"

#include "platform/signals/system/readers/Uptime.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

UptimeSource::UptimeSource(TimerClock& clock, std::filesystem::path procUptime)
    : procUptime_(std::move(procUptime)), loop_("uptime", clock) {}

void UptimeSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), interval, [this](SourceRun::Ticket ticket) {
        const auto seconds = readUptime(procUptime_);
        // A single failed reading is enough to go quiet, unlike the disk source, which skips the
        // tick and tries again.
        if (!seconds) {
            loop_.goQuiet(ticket, "No uptime in " + procUptime_.string() + ".");
            return;
        }
        loop_.run().update(ticket, [seconds = *seconds](signals::SignalSnapshot& s) { s.uptime = seconds; });
    });
}

} // namespace kobble::platform
