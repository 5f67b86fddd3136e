#pragma once

#include "core/executors/SerialQueue.hpp"
#include "platform/signals/AbsenceNote.hpp"
#include "platform/signals/source/RepeatingTimer.hpp"
#include "platform/signals/source/SourceRun.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace kobble::platform {

// What every signal source works on: its own queue ("kobble.signals.<name>"), a repeating timer on
// it for re-reads, the run that guards its writes and the note it leaves when what it reads is not
// there. A source keeps it as its last member, so it is torn down first and no job outlives the
// fields it reads.
class SourceLoop {
public:
    using Ticket = SourceRun::Ticket;
    using Tick = std::function<void(Ticket)>;

    // When a start's first tick comes: on the timer 0.1 s on, on the queue at once, or one
    // interval on (for a source whose start posts work of its own first).
    enum class FirstTick { soon, now, afterOneInterval };

    explicit SourceLoop(const std::string& name, TimerClock& clock = TimerClock::shared());
    ~SourceLoop() { stop(); }

    SourceLoop(const SourceLoop&) = delete;
    SourceLoop& operator=(const SourceLoop&) = delete;

    // Begins a run and, when `every` is given, ticks `tick` on the queue with the run's ticket.
    Ticket start(signals::HubHandle hub);
    Ticket start(signals::HubHandle hub, double every, Tick tick, FirstTick first = FirstTick::soon);
    void stop();
    // Runs `job` on the queue, unless the run `ticket` is over by then. Any thread.
    void post(Ticket ticket, Tick job);
    // Ends the ticks of the run `ticket`, when it is still the current one.
    void endTicks(Ticket ticket);
    // What the source reads is not there: says so once and ends the ticks of the run, so the
    // source stays quiet until started again.
    void goQuiet(Ticket ticket, std::string_view why) {
        absent_.say(why);
        endTicks(ticket);
    }
    void sayAbsent(std::string_view why) { absent_.say(why); }

    SourceRun& run() { return run_; }
    core::SerialQueue& queue() { return queue_; }
    TimerClock& clock() { return clock_; }

private:
    TimerClock& clock_;
    AbsenceNote absent_;
    SourceRun run_;
    RepeatingTimer timer_; // posts to `queue_`, made below; only stores the reference until started
    core::SerialQueue queue_; // last: its jobs run out before the rest goes
};

} // namespace kobble::platform
