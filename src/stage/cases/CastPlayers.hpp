#pragma once

#include "stage/surprises/SurpriseSteps.hpp"

#include <functional>

namespace kobble::stage {

class PetActor;
class StageController;

// Step players for the case and tax scenes: the step's pets resolved to their actors on the
// stage; a step whose pets are not all there is passed over and sets no gate.
struct CastPlayers {
    CastPlayers() = delete;

    using Solo = std::function<void(PetActor& actor, const content::SurpriseStep&, SurpriseRun&)>;
    using Pair = std::function<void(PetActor& actor, PetActor& target, const content::SurpriseStep&, SurpriseRun&)>;

    static SurpriseSteps::Player solo(StageController& stage, Solo body);
    static SurpriseSteps::Player pair(StageController& stage, Pair body);
};

} // namespace kobble::stage
