#pragma once

#include "platform/signals/AbsenceNote.hpp"
#include "platform/signals/source/RepeatingTimer.hpp"
#include "platform/signals/source/SourceRun.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kobble::platform {

// What a signal source works on whose re-reads are short (a file under /proc or /sys, one X
// request): its ticks run on the timer clock's own thread, so a tick wakes one thread rather
// than the clock's and a queue's, and the source has no thread of its own. The run guards its
// writes; the note says once when what it reads is not there. `stop` returns once a tick under
// way has ended, so a source may then reset what its ticks use.
class TimerLoop {
public:
    using Ticket = SourceRun::Ticket;
    using Tick = std::function<void(Ticket)>;

    explicit TimerLoop(const std::string& name, TimerClock& clock = TimerClock::shared());
    ~TimerLoop() { stop(); }

    TimerLoop(const TimerLoop&) = delete;
    TimerLoop& operator=(const TimerLoop&) = delete;

    // Begins a run and ticks `tick` every `every` seconds, the first time soon.
    Ticket start(signals::HubHandle hub, double every, Tick tick);
    // For a source told of changes, which ticks only for a while after one: a run without ticks,
    // ticks (re)started, and ticks ended while the run goes on.
    Ticket begin(signals::HubHandle hub) { return run_.begin(std::move(hub)); }
    void repeat(Ticket ticket, double every, Tick tick);
    void pauseTicks() { timer_.stop(); }
    void stop();
    // What the source reads is not there: says so once and ends the ticks of the run.
    void goQuiet(Ticket ticket, std::string_view why);
    void sayAbsent(std::string_view why) { absent_.say(why); }

    SourceRun& run() { return run_; }

private:
    AbsenceNote absent_;
    SourceRun run_;
    RepeatingTimer timer_;
};

} // namespace kobble::platform
