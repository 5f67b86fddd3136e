#pragma once

#include "core/Kind.hpp"

#include <string_view>

namespace kobble::stage {

// The numbers every chase move shares: the two paces, who dodges and who dares to follow, where
// followers keep, how long a ride lasts. Lengths in pet lengths (L) unless said otherwise.
namespace ChaseRules {

// Points per second, by the legs begun so far (the current one included).
double runnerPace(int legs, double walkSpeed);
double chaserPace(int legs, double walkSpeed, bool tired);
// The chance that a runner slips away from a pounce.
double dodgeChance(core::Kind runner, bool tired, int legs);
// The follower at `position` (1-based) keeps this far behind the runner, sent this late.
double followerGap(int position);
double followerDelay(int position);
// Whether a chaser of that kind can follow a gap jump of `effort` pet lengths (gap plus rise).
bool canFollowGap(core::Kind chaser, double effort);
// Whether a chaser of that kind can follow a drop at all.
bool canFollowDrop(core::Kind chaser);
// Whether a chaser of that kind can follow a leap `rise` pet lengths up (a coin toss still decides).
bool canFollowLeap(core::Kind chaser, double rise);
// Seconds of a balloon ride over a straight distance in points.
double balloonSeconds(double distance);
// A chase whose moves lost their way ends this long after its deadline.
inline constexpr double watchdogSeconds = 14;
// The puff of a catch, a swap for a decoy and a landing after a rescue.
inline constexpr std::string_view dustColour = "#C9C3D3";

} // namespace ChaseRules

} // namespace kobble::stage
