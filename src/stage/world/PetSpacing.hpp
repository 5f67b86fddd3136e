#pragma once

#include "core/time/Date.hpp"

#include <vector>

namespace kobble::stage {

class PetActor;
class StageController;
class StageWorld;
class WorldRandom;

// Pets that stand too close make room: one settling by another steps to a free spot beside it,
// and at most once a second one of a crowded pair of idle pets walks off, always the same one of
// the two. Main thread only.
class PetSpacing {
public:
    PetSpacing(StageController& stage, StageWorld& world, WorldRandom& random);
    PetSpacing(const PetSpacing&) = delete;
    PetSpacing& operator=(const PetSpacing&) = delete;

    void makeRoom(PetActor& actor);
    void makeRoom(core::Date now);

private:
    StageController& stage_;
    StageWorld& world_;
    WorldRandom& random_;
    core::Date lastCheck_;
    // Filled anew at each check, held on to so that a check allocates none of them once the pets
    // have come out.
    std::vector<PetActor*> near_;
    std::vector<PetActor*> settled_;
};

} // namespace kobble::stage
