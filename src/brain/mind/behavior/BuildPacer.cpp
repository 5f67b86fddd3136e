/*
 * Pushes builds back after a quiet spell and answers whether one may start now.
 */
#include "brain/mind/behavior/BuildPacer.hpp"

#include <algorithm>

namespace kobble::brain {

void BuildPacer::noteActive(core::Date at) {
    // A 400-second gap holds builds for 600 seconds from now; `max` keeps any later hold.
    if (lastAsked && at.since(*lastAsked) > silence) notBefore = std::max(notBefore, at.adding(settleAfterSilence));
    lastAsked = at;
}

bool BuildPacer::mayBuild(core::Date at, BuildRate rate) const {
    if (rate == BuildRate::off || at < notBefore) return false;
    const auto recent = std::ranges::count_if(starts, [&](core::Date s) { return at.since(s) < window; });
    return recent < dailyCap(rate);
}

} // namespace kobble::brain
