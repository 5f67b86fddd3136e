#pragma once

#include "stage/types/DanceRoutine.hpp"

#include <vector>

namespace kobble::stage {

// One step of a routine: a drawing of the dance pose held for some beats, maybe with a hop, a
// slide (in pet lengths, toward the dancer's first facing) or a turn as it begins.
struct DanceStep {
    int frame = 0; // of the dance pose's sixteen; 15 closes
    double beats = 1;
    double hop = 0;
    double slide = 0;
    bool turn = false;

    bool operator==(const DanceStep&) const = default;
};

inline constexpr double danceBeat = 0.5; // seconds

std::vector<DanceStep> danceSteps(DanceRoutine routine);
double danceBeats(DanceRoutine routine);

} // namespace kobble::stage
