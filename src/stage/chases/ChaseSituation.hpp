#pragma once

#include "stage/types/ChaseMove.hpp"

#include <vector>

namespace kobble::stage {

// The moment before a chase's leg, as the planner weighs it.
struct ChaseSituation {
    int legs = 0;        // begun before this one
    double elapsed = 0;  // seconds since the chase began
    double gap = 0;      // between chaser and runner, in pet lengths
    bool motion = true;  // Reduce Motion is off
    bool canLeap = false, canClimb = false, canGap = false, canDrop = false, canSlide = false;
    bool canOffScreen = false, canBalloons = false;
    bool hasHero = false;
    std::vector<ChaseMove> used;
    int legsHere = 0; // on the runner's surface, this leg included
    int hops = 0;     // surface changes so far
    bool determined = false;

    bool operator==(const ChaseSituation&) const = default;
};

} // namespace kobble::stage
