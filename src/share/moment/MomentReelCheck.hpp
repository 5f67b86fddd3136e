#pragma once

#include "audio/reels/MomentReel.hpp"

#include <cstddef>
#include <expected>
#include <string>

namespace kobble::share::MomentReelCheck {

// What the stage records at most: 20 s of frames, and the sounds its recorder keeps.
inline constexpr std::size_t maxFrames = 2'000;
inline constexpr std::size_t maxSounds = 400;
inline constexpr double maxSeconds = 20;
// The stage's clock counts seconds since 1970, whose differences may overshoot by a rounding step.
inline constexpr double secondsSlack = 0.001;
// Further than this from the desktop's origin nothing was on any screen.
inline constexpr double maxReach = 1'000'000;

// Whether a reel can be painted: within the bounds above, and every time, place, size, angle,
// scale and opacity in it a finite number within `maxReach`. Says why not.
[[nodiscard]] std::expected<void, std::string> check(const audio::MomentReel& reel);

} // namespace kobble::share::MomentReelCheck
