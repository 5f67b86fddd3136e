#pragma once

#include "core/time/Date.hpp"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace kobble::stage::ClimbMath {

inline constexpr double jumpGravity = 1900; // points per second squared, on and off the wall
inline constexpr double quarterTurn = std::numbers::pi / 2;
// A hard landing off the wall puffs dust this large, in pets' sizes.
inline constexpr double landingPuff = 0.8;
inline constexpr std::string_view landingDust = "#C9C3D3";

inline double smoothstep(double x) {
    const double t = std::clamp(x, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Seconds since 2001: the wobbles keep the phase of the clock they were tuned on.
inline double wobbleTime(core::Date now) { return now.secondsSince1970 - 978'307'200; }

// A jump whose apex lies `apex` above the higher end: never faster sideways than 650 points per
// second, never shorter than 0.3 s.
inline double jumpDuration(QPointF a, QPointF b, double apex) {
    const double top = std::max(a.y(), b.y()) + apex;
    const double airborne = std::sqrt(2 * std::max(top - a.y(), 1.0) / jumpGravity) +
                            std::sqrt(2 * std::max(top - b.y(), 1.0) / jumpGravity);
    return std::max(0.3, std::max(airborne, std::abs(b.x() - a.x()) / 650));
}

struct ArcPoint {
    QPointF at;
    double vy = 0; // upward speed
};

// `t` seconds into a ballistic jump from `from` to `to` that lasts `duration`.
inline ArcPoint onArc(QPointF from, QPointF to, double duration, double t) {
    const double vy0 = (jumpGravity * duration * duration / 2 + (to.y() - from.y())) / duration;
    return {{from.x() + (to.x() - from.x()) * t / duration, from.y() + vy0 * t - jumpGravity * t * t / 2},
            vy0 - jumpGravity * t};
}

} // namespace kobble::stage::ClimbMath
