#include "platform/signals/source/TimerLoop.hpp"

namespace kobble::platform {

TimerLoop::TimerLoop(const std::string& name, TimerClock& clock) : absent_(name), timer_(clock) {}

TimerLoop::Ticket TimerLoop::start(signals::HubHandle hub, double every, Tick tick) {
    const Ticket ticket = begin(std::move(hub));
    repeat(ticket, every, std::move(tick));
    return ticket;
}

void TimerLoop::repeat(Ticket ticket, double every, Tick tick) {
    timer_.start(every, true, [tick = std::move(tick), ticket] { tick(ticket); });
}

void TimerLoop::stop() {
    timer_.stop();
    run_.end();
}

void TimerLoop::goQuiet(Ticket ticket, std::string_view why) {
    absent_.say(why);
    if (run_.isCurrent(ticket)) timer_.stop();
}

} // namespace kobble::platform
