/*
 * Answers what time it is from the system, from the system plus a shift in seconds, or from a
 * value set by hand. The shift and the manual time are read and written under a lock, so threads
 * can share a clock.
 */
#include "brain/time/BrainClock.hpp"

namespace kobble::brain {

core::Date SystemClock::now() const {
    return core::Date::now();
}

core::Calendar SystemClock::calendar() const {
    return core::Calendar::current();
}

core::Date OffsetClock::now() const {
    const core::Date system = core::Date::now(); // read before taking the lock
    std::lock_guard guard(lock_);
    return system.adding(shift_);
}

core::Calendar OffsetClock::calendar() const {
    return core::Calendar::current();
}

double OffsetClock::offset() const {
    std::lock_guard guard(lock_);
    return shift_;
}

void OffsetClock::setOffset(double seconds) {
    std::lock_guard guard(lock_);
    shift_ = seconds;
}

ManualClock::ManualClock(core::Date start, core::Calendar calendar)
    : current_(start), calendar_(std::move(calendar)) {}

core::Date ManualClock::now() const {
    std::lock_guard guard(lock_);
    return current_;
}

void ManualClock::set(core::Date date) {
    std::lock_guard guard(lock_);
    current_ = date;
}

void ManualClock::advance(double seconds) {
    std::lock_guard guard(lock_);
    // Reading and storing happen under one lock, so two simultaneous advances both count.
    current_ = current_.adding(seconds);
}

} // namespace kobble::brain
