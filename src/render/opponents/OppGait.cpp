#include "render/opponents/OppArtwork.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {

// A planted paw slides back under the body at the body's speed; a swinging paw eases forward
// along a smoothstep and lifts along half a sine.
OppFoot OppArtwork::foot(double phase, const GaitShape& gait) {
    const double u = phase - std::floor(phase);
    const double a = gait.reach;
    if (u < gait.stance) return {a - 2 * a * u / gait.stance, 0};
    const double s = (u - gait.stance) / (1 - gait.stance);
    return {2 * a * s * s * (3 - 2 * s) - a, gait.peak * std::sin(std::numbers::pi * s)};
}

} // namespace kobble::render
