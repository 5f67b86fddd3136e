#include "platform/signals/system/MemorySource.hpp"

#include "platform/signals/system/MemoryStall.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

MemorySource::MemorySource(TimerClock& clock, std::filesystem::path file, std::function<core::Date()> now)
    : file_(std::move(file)), now_(std::move(now)), loop_("memory", clock) {}

void MemorySource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), interval, [this](SourceRun::Ticket ticket) {
        const auto level = readMemoryPressure(file_);
        if (!level) {
            loop_.goQuiet(ticket, "No pressure stall figures in " + file_.string() + ".");
            return;
        }
        loop_.run().update(ticket, [level = signals::MemoryPressure(*level), now = now_()](signals::SignalSnapshot& s) {
            apply(s, level, now);
        });
    });
}

void MemorySource::apply(signals::SignalSnapshot& snapshot, signals::MemoryPressure level, core::Date now) {
    if (level != snapshot.memoryPressure) {
        snapshot.memoryPressureSince = level == signals::MemoryPressure::normal ? std::nullopt : std::optional(now);
    }
    snapshot.memoryPressure = level;
}

} // namespace kobble::platform
