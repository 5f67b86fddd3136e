/*
 * Everything here derives from heat, the share of the span still ahead: phase, isApart and
 * keepsAway compare it with fixed thresholds, using strict comparisons.
 */
#include "brain/household/Simmer.hpp"

#include <algorithm>

namespace kobble::brain {

double Simmer::heat(core::Date at) const {
    const double span = until.since(since);
    // Written as a negation so that a NaN span also gives 0 instead of reaching the division.
    if (!(span > 0)) return 0;
    return std::clamp(until.since(at) / span, 0.0, 1.0);
}

Simmer::Phase Simmer::phase(core::Date at) const {
    const double h = heat(at);
    return h > hotAbove ? Phase::hot : h > coolingAbove ? Phase::cooling : Phase::over;
}

bool Simmer::isApart(core::Date at) const {
    return style == Style::apart && heat(at) > coolingAbove;
}

bool Simmer::keepsAway(const core::Uuid& pet, core::Date at) const {
    return toward == pet && heat(at) > avoidsAbove;
}

} // namespace kobble::brain
