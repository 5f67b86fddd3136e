#include "signals/calendar/FlightStatus.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>

KOBBLE_CODEC_DEFINE(kobble::signals::FlightStatus::End);
KOBBLE_CODEC_DEFINE(kobble::signals::FlightStatus);

namespace kobble::signals {

std::optional<double> FlightStatus::End::best() const {
    if (actual) return actual;
    if (revised) return revised;
    return scheduled;
}

std::optional<double> FlightStatus::progress(core::Date at) const {
    const auto departs = departure.best();
    const auto arrives = arrival.best();
    if (!departs || !arrives || *departs >= *arrives) return std::nullopt;
    return std::clamp((at.secondsSince1970 - *departs) / (*arrives - *departs), 0.0, 1.0);
}

} // namespace kobble::signals
