#include "platform/signals/system/CallSource.hpp"

#include "signals/SignalSnapshot.hpp"

#include <algorithm>

namespace kobble::platform {

CallSource::CallSource(TimerClock& clock, std::function<core::Date()> now, sound::Module module)
    : now_(std::move(now)), module_(module), loop_("call", clock) {}

void CallSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), interval, [this](SourceRun::Ticket ticket) { tick(ticket); });
}

void CallSource::stop() {
    loop_.stop(); // no tick runs from here on
    microphone_.reset();
}

void CallSource::tick(SourceRun::Ticket ticket) {
    signals::SignalSnapshot snapshot;
    if (!loop_.run().read(ticket, snapshot)) return;
    // The microphone counts only while a call program runs, so the sound server is watched only
    // then (and its module loaded with the first one).
    const bool callApp = runsCallApp(snapshot);
    if (!callApp) {
        microphone_.reset();
    } else if (microphone_ && microphone_->failed()) {
        loop_.sayAbsent("No sound server answers; calls are judged without the microphone.");
        // A sound server restarts with the session; ask again now and then.
        if (++failedTicks_ % reconnectTicks == 0) microphone_.reset();
    }
    // Connecting never blocks: the first ticks may not know yet, and then the rule without the
    // microphone holds.
    if (!microphone_ && callApp) microphone_ = std::make_unique<PulseMicrophone>(module_);
    const bool call = evaluate(snapshot, microphone_ ? microphone_->inUse() : std::nullopt, now_());
    loop_.run().update(ticket, [call](signals::SignalSnapshot& s) { s.call = call; });
}

bool CallSource::runsCallApp(const signals::SignalSnapshot& snapshot) {
    return std::ranges::any_of(snapshot.runningApps, [](const std::string& id) { return signals::CallApps::contains(id); });
}

bool CallSource::evaluate(const signals::SignalSnapshot& snapshot, std::optional<bool> micInUse, core::Date now) {
    const bool callAppRuns = runsCallApp(snapshot);
    if (micInUse) {
        if (*micInUse && callAppRuns) return true;
    } else if (callAppRuns && std::ranges::any_of(snapshot.callAppFrontAt, [now](const auto& entry) {
                   return now.since(entry.second) < recentlyFront;
               })) {
        return true;
    }
    return std::ranges::any_of(snapshot.events, [now](const signals::CalendarEvent& event) {
        return event.videoURL && event.start <= now && event.end > now && !event.declined;
    });
}

} // namespace kobble::platform
