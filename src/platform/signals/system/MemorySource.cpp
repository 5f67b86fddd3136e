/*
 * Publishes the memory pressure level in one of two ways, chosen at start. With a trigger armed,
 * the watch thread restarts the ticks at each notice and they pause once the level is normal;
 * without one, the ticks simply repeat. Both ways read through publish(), which hands the level to
 * apply().
 */
#include "platform/signals/system/MemorySource.hpp"

#include "platform/signals/system/FdWatch.hpp"
#include "platform/signals/system/readers/MemoryStall.hpp"
#include "signals/SignalSnapshot.hpp"

#include "core/Log.hpp"

#include <utility>

namespace kobble::platform {

MemorySource::MemorySource(TimerClock& clock, std::filesystem::path file, std::function<core::Date()> now)
    : file_(std::move(file)), now_(std::move(now)), loop_("memory", clock) {}

MemorySource::~MemorySource() { stop(); }

void MemorySource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const TimerLoop::Ticket ticket = loop_.begin(std::move(hub));
    auto trigger = PressureTrigger::arm(file_, noticeStall, noticeWindow);
    if (!trigger) {
        // One flag for the whole process, so neither a restart nor a second source logs this
        // again.
        static std::once_flag told;
        std::call_once(told, [&] {
            core::log(core::LogLevel::info, "signals.memory", trigger.error().why + "; the figures are read every ten seconds.");
        });
        loop_.repeat(ticket, interval, [this](TimerLoop::Ticket t) { (void)publish(t); });
        return;
    }
    trigger_ = std::move(*trigger);
    readForAWhile(ticket); // the first reading
    watch_ = std::make_unique<FdWatch>(trigger_->fd(), [this, ticket] { readForAWhile(ticket); }, POLLPRI);
}

void MemorySource::stop() {
    // Joining the watch thread first means no notice can restart the ticks after the loop stops,
    // and the trigger's descriptor stays open for as long as it is polled.
    watch_.reset();
    loop_.stop();
    trigger_.reset();
}

std::optional<signals::MemoryPressure> MemorySource::publish(TimerLoop::Ticket ticket) {
    const auto level = readMemoryPressure(file_);
    if (!level) {
        loop_.goQuiet(ticket, "No pressure stall figures in " + file_.string() + ".");
        return std::nullopt;
    }
    const auto pressure = signals::MemoryPressure(*level);
    loop_.run().update(ticket, [pressure, now = now_()](signals::SignalSnapshot& s) { apply(s, pressure, now); });
    return pressure;
}

// The figures are averages that trail the stall the kernel told of, so the first reading after a
// notice does not end the ticks.
void MemorySource::readForAWhile(TimerLoop::Ticket ticket) {
    std::lock_guard guard(noticeLock_);
    const std::uint64_t notice = ++notices_;
    loop_.repeat(ticket, interval, [this, notice, first = true](TimerLoop::Ticket t) mutable {
        const auto level = publish(t);
        // A failed reading gives no level, which is not equal to normal, so it leaves here as
        // well.
        if (std::exchange(first, false) || level != signals::MemoryPressure::normal) return;
        std::lock_guard ending(noticeLock_);
        // If notice 4 came while a tick of notice 3 was reading, 3 no longer matches and the ticks
        // go on.
        if (notice == notices_) loop_.pauseTicks(); // a later notice keeps them going
    });
}

void MemorySource::apply(signals::SignalSnapshot& snapshot, signals::MemoryPressure level, core::Date now) {
    if (level != snapshot.memoryPressure) {
        snapshot.memoryPressureSince = level == signals::MemoryPressure::normal ? std::nullopt : std::optional(now);
    }
    snapshot.memoryPressure = level;
}

} // namespace kobble::platform
