#include "render/opponents/OppMotion.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {

// A planted paw slides back under the body at the body's speed; a swinging paw eases forward
// along a smoothstep and lifts along half a sine.
OppFoot OppGaitShape::foot(double phase) const {
    const double u = phase - std::floor(phase);
    const double a = reach;
    if (u < stance) return {a - 2 * a * u / stance, 0};
    const double s = (u - stance) / (1 - stance);
    return {2 * a * s * s * (3 - 2 * s) - a, peak * std::sin(std::numbers::pi * s)};
}

} // namespace kobble::render
