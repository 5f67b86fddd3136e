#include "stage/opps/OppSquash.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

constexpr double stiffness = 260; // per second squared
constexpr double damping = 18;    // per second
constexpr double slice = 1.0 / 120;
// Springing back takes well under a second: a longer step ends where that second ends.
constexpr double longestStep = 1;

} // namespace

OppSquash OppSquash::springBack(double seconds) const {
    OppSquash s = *this;
    if (!(seconds > 0)) return s;
    for (double left = std::min(seconds, longestStep); left > 0; left -= slice) {
        if (std::abs(s.velocity) < 0.01 && std::abs(s.amount) < 0.002) return {};
        const double step = std::min(left, slice);
        s.velocity += (-damping * s.velocity - stiffness * s.amount) * step;
        s.amount += step * s.velocity;
    }
    return s;
}

} // namespace kobble::stage
