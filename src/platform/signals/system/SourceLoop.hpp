#pragma once

#include "core/executors/SerialQueue.hpp"
#include "platform/signals/AbsenceNote.hpp"
#include "platform/signals/system/RepeatingTimer.hpp"
#include "platform/signals/system/SourceRun.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace kobble::platform {

// What a signal source works on: its own queue ("signals.<name>"), a repeating timer on it and
// the run that guards its writes. A source keeps it as its last member, so it is torn down first
// and no tick outlives the fields it reads.
class SourceLoop {
public:
    using Tick = std::function<void(SourceRun::Ticket)>;

    SourceLoop(const std::string& name, TimerClock& clock);
    ~SourceLoop() { stop(); }

    // Begins a run and, when `every` is given, ticks `tick` on the queue with the run's ticket,
    // the first time soon after start.
    SourceRun::Ticket start(signals::HubHandle hub);
    SourceRun::Ticket start(signals::HubHandle hub, double every, Tick tick);
    void stop();
    // What the source reads is not there: says so once and ends the ticks of the run `ticket`
    // (when it is still the current one), so the source stays quiet until started again.
    void goQuiet(SourceRun::Ticket ticket, std::string_view why) {
        absent_.say(why);
        if (run_.isCurrent(ticket)) timer_.stop();
    }
    void sayAbsent(std::string_view why) { absent_.say(why); }

    SourceRun& run() { return run_; }
    core::SerialQueue& queue() { return queue_; }
    TimerClock& clock() { return clock_; }

private:
    TimerClock& clock_;
    AbsenceNote absent_;
    SourceRun run_;
    core::SerialQueue queue_;
    RepeatingTimer timer_;
};

} // namespace kobble::platform
