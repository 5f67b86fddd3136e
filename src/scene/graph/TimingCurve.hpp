#pragma once

namespace kobble::scene {

// How a timed action spreads its change over its duration.
enum class TimingCurve { linear, easeIn, easeOut, easeInEaseOut };

// The share of the change made by `fraction` (0 to 1) of the duration; 0 at 0 and 1 at 1.
constexpr double curved(TimingCurve curve, double fraction) {
    const double t = fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
    switch (curve) {
    case TimingCurve::linear: return t;
    case TimingCurve::easeIn: return t * t;
    case TimingCurve::easeOut: return 1 - (1 - t) * (1 - t);
    case TimingCurve::easeInEaseOut: return t * t * (3 - 2 * t);
    }
    return t;
}

} // namespace kobble::scene
