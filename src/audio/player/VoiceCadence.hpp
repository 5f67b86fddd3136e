#pragma once

#include <limits>

namespace kobble::audio {

// Keeps the pets' voices apart: a voice may start only once the one before it has ended and
// a breath has passed. Times are seconds on the player's clock.
struct VoiceCadence {
    static constexpr double distantPast = -std::numeric_limits<double>::infinity();
    static constexpr double breath = 0.15;    // after the previous voice ends
    static constexpr double minSpacing = 0.4; // between two admissions

    double nextCall = distantPast;

    bool isReady(double now) const { return now >= nextCall; }

    // Whether a voice lasting `duration` seconds from `now` may start; when it may, the next one
    // has to wait for it.
    bool admit(double duration, double now);

    bool operator==(const VoiceCadence&) const = default;
};

} // namespace kobble::audio
