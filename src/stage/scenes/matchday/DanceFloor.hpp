#pragma once

#include "core/Uuid.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/types/DanceRoutine.hpp"
#include "stage/world/StageParts.hpp"

#include <optional>
#include <vector>

namespace kobble::stage {

class PetActor;
class SceneFloor;

// Pets dancing a routine side by side, and which routine was danced last so the next differs.
// The dances run on calls of their own, not on a scene's timeline.
class DanceFloor {
public:
    DanceFloor(StageParts parts, const SceneFloor& floor)
        : parts_(std::move(parts)), floor_(floor), later_(parts_.later()) {}

    // Up to four free pets (every pet when none are named) gather on the first one's floor and
    // dance `routine`, or one other than the last; false when nobody is free.
    bool dance(std::optional<DanceRoutine> routine, const std::optional<std::vector<core::Uuid>>& pets);
    // A routine other than the last one danced.
    DanceRoutine nextDance();
    void performDance(DanceRoutine routine, const std::vector<core::Uuid>& dancers);
    std::optional<DanceRoutine> lastDance() const { return lastDance_; }

private:
    void finishDance(PetActor& actor, bool said);

    StageParts parts_;
    const SceneFloor& floor_;
    std::optional<DanceRoutine> lastDance_;
    Later later_;
};

} // namespace kobble::stage
