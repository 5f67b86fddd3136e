#include "core/time/ClockStyle.hpp"

#include <mutex>

namespace kobble::core {
namespace {

std::mutex guard;

ClockStyle& shared() {
    static ClockStyle style;
    return style;
}

} // namespace

ClockStyle ClockStyle::current() {
    const std::scoped_lock lock(guard);
    return shared();
}

void ClockStyle::setCurrent(ClockStyle style) {
    const std::scoped_lock lock(guard);
    shared() = std::move(style);
}

void ClockStyle::setHours(HourCycle hours) {
    const std::scoped_lock lock(guard);
    shared().hours = hours;
}

} // namespace kobble::core
