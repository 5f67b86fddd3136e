/*
 * Holds the time arithmetic of TimeOut and gathers the definitions of the codecs that the report
 * headers declare.
 */
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/mind/reports/ShowOutcome.hpp"
#include "brain/mind/reports/TimeOut.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::brain {

int TimeOut::minutes() const { return static_cast<int>(std::lround(until.since(since) / 60)); }

// Once the end has passed the difference is negative, and the maximum turns it into 0.
double TimeOut::remaining(core::Date at) const { return std::max(0.0, until.since(at)); }

double TimeOut::progress(core::Date at) const {
    const double length = until.since(since);
    // The negated test also catches a NaN length, and no division by zero can follow. A 600 second
    // sentence is at 0.25 after 150 seconds.
    if (!(length > 0)) return 1;
    return std::clamp(at.since(since) / length, 0.0, 1.0);
}

} // namespace kobble::brain

KOBBLE_CODEC_DEFINE(kobble::brain::TimeOut);
KOBBLE_CODEC_DEFINE(kobble::brain::ShowOutcome);
KOBBLE_CODEC_DEFINE(kobble::brain::OppVisit);
KOBBLE_CODEC_DEFINE(kobble::brain::BystanderAct);
KOBBLE_CODEC_DEFINE(kobble::brain::Trouble);
KOBBLE_CODEC_DEFINE(kobble::brain::OppRolePlan);
KOBBLE_CODEC_DEFINE(kobble::brain::OppScareReport);
KOBBLE_CODEC_DEFINE(kobble::brain::GreatFarewellReport);
