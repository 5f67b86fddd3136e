/*
 * Pure functions of their arguments, with no state or randomness, so the same chase gives the same
 * paces, chances and limits. Callers make the draws themselves.
 */
#include "stage/chases/ChaseRules.hpp"

#include <algorithm>

namespace kobble::stage::ChaseRules {

namespace {

using core::Kind;

// How far up or across a kind dares to follow, in pet lengths: 0 never.
constexpr double always = 1e9;

double reach(Kind kind) {
    switch (kind) {
    case Kind::duck:
    case Kind::owl:
    case Kind::parrot: return always;
    case Kind::frog:
    case Kind::raccoon:
    case Kind::bunny:
    case Kind::fox: return 3;
    case Kind::cat:
    case Kind::goat: return 4.2;
    default: return 0;
    }
}

bool nimble(Kind kind) {
    switch (kind) {
    case Kind::cat:
    case Kind::frog:
    case Kind::hamster:
    case Kind::bunny:
    case Kind::fox:
    case Kind::mouse:
    case Kind::parrot: return true;
    default: return false;
    }
}

} // namespace

double runnerPace(int legs, double walkSpeed) { return std::min(legs, 4) * 6 + walkSpeed * 2.4 + 60; }

// At walk speed 50 the first leg gives 203 against the runner's 186, the fifth 275 against 204.
// Tired, that fifth leg drops to 198, and the runner pulls away.
double chaserPace(int legs, double walkSpeed, bool tired) {
    return (std::min(legs, 5) * 18 + walkSpeed * 2.3 + 70) * (tired ? 0.72 : 1.0);
}

// Runs from 0.12, for a rested runner that is not nimble from leg seven on, to 0.65, for a tired
// nimble one before that.
double dodgeChance(Kind runner, bool tired, int legs) {
    return (nimble(runner) ? 0.5 : 0.32) + (tired ? 0.15 : 0) - (legs >= 7 ? 0.2 : 0);
}

// The first follower keeps 1.3 lengths back and starts after 0.15 seconds, the second 1.85 and
// 0.4.
double followerGap(int position) { return 0.75 + 0.55 * position; }
double followerDelay(int position) { return 0.15 + 0.25 * (position - 1); }

// A kind that never follows does not, however small the step.
bool canFollowGap(Kind chaser, double effort) { return reach(chaser) > 0 && effort < reach(chaser); }
bool canFollowLeap(Kind chaser, double rise) { return reach(chaser) > 0 && rise < reach(chaser); }

bool canFollowDrop(Kind chaser) {
    return chaser == Kind::cat || chaser == Kind::goat || chaser == Kind::fox || chaser == Kind::raccoon;
}

// Rides of up to 624 points all take 2.4 seconds.
double balloonSeconds(double distance) { return std::max(distance / 260, 2.4); }

} // namespace kobble::stage::ChaseRules
