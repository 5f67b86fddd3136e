/*
 * Each tick measures the volume that holds one folder and writes its free and total bytes in a
 * single update, so a reader of the snapshot sees both from the same reading.
 */
#include "platform/signals/system/DiskSource.hpp"

#include "platform/signals/system/readers/DiskSpace.hpp"
#include "signals/SignalSnapshot.hpp"

#include <cstdlib>

namespace kobble::platform {

DiskSource::DiskSource(double interval, TimerClock& clock, std::filesystem::path folder)
    : interval_(interval), folder_(std::move(folder)), loop_("disk", clock) {}

void DiskSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), interval_, [this](SourceRun::Ticket ticket) {
        const char* home = std::getenv("HOME");
        // A folder given to the constructor wins, then $HOME, then the root when $HOME is unset.
        const std::filesystem::path folder = !folder_.empty() ? folder_ : home ? home : "/";
        const auto space = DiskSpace::of(folder);
        if (!space) return;
        loop_.run().update(ticket, [space = *space](signals::SignalSnapshot& s) {
            s.diskFreeBytes = space.freeBytes;
            s.diskTotalBytes = space.totalBytes;
        });
    });
}

} // namespace kobble::platform
