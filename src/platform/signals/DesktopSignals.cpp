#include "platform/signals/DesktopSignals.hpp"

#include "platform/signals/files/DownloadsSizeSource.hpp"
#include "platform/signals/files/DownloadsSource.hpp"
#include "platform/signals/files/FolderSource.hpp"
#include "platform/signals/system/CPUSource.hpp"
#include "platform/signals/system/CallSource.hpp"
#include "platform/signals/system/DiskSource.hpp"
#include "platform/signals/system/DisplaySource.hpp"
#include "platform/signals/system/IdleSource.hpp"
#include "platform/signals/system/MemorySource.hpp"
#include "platform/signals/system/NetworkSource.hpp"
#include "platform/signals/system/ThermalSource.hpp"
#include "platform/signals/system/TimerClock.hpp"
#include "platform/signals/system/UptimeSource.hpp"
#include "signals/SignalEvent.hpp"

namespace kobble::platform {

namespace {
constexpr double diskInterval = 120; // seconds
}

std::vector<std::shared_ptr<signals::SignalSource>> DesktopSignals::desktopSources() {
    // The screenshots source stays out: in the program its kind starts nothing.
    return {
        std::make_shared<CPUSource>(),
        std::make_shared<ThermalSource>(),
        std::make_shared<DiskSource>(diskInterval),
        std::make_shared<NetworkSource>(),
        std::make_shared<IdleSource>(),
        std::make_shared<UptimeSource>(),
        std::make_shared<MemorySource>(),
        std::make_shared<CallSource>(),
        std::make_shared<DownloadsSource>(),
        std::make_shared<FolderSource>(),
        std::make_shared<DisplaySource>(),
        std::make_shared<DownloadsSizeSource>(),
    };
}

DesktopSignals::DesktopSignals(std::vector<std::shared_ptr<signals::SignalSource>> sources, TimerClock& clock)
    : scheduler_(clock), hub_(std::move(sources), scheduler_) {}

void DesktopSignals::emitWake() {
    hub_.emit(signals::event::Wake{});
}

void DesktopSignals::emit(const signals::SayRequest& request) {
    hub_.emit(signals::event::Say{request});
}

void DesktopSignals::ClockScheduler::runAfter(std::chrono::milliseconds delay, std::function<void()> job) {
    clock_.at(clock_.now() + std::chrono::duration<double>(delay).count(), std::move(job));
}

} // namespace kobble::platform
