#include "platform/signals/system/CPUSource.hpp"

#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

CPUSource::CPUSource(TimerClock& clock, std::filesystem::path procStat)
    : procStat_(std::move(procStat)), loop_("cpu", clock) {}

void CPUSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    load_.reset(); // no tick of an earlier start runs any more
    loop_.start(std::move(hub), interval, [this](SourceRun::Ticket ticket) { tick(ticket); });
}

void CPUSource::tick(SourceRun::Ticket ticket) {
    const auto ticks = CpuTicks::read(procStat_);
    if (!ticks) {
        loop_.goQuiet(ticket, "No processor figures in " + procStat_.string() + ".");
        return;
    }
    if (const auto load = load_.sample(*ticks)) {
        loop_.run().update(ticket, [load = *load](signals::SignalSnapshot& s) { s.cpuLoad = load; });
    }
}

} // namespace kobble::platform
