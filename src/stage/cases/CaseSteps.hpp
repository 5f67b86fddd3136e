#pragma once

#include "brain/mind/SurpriseInstance.hpp"
#include "core/Uuid.hpp"

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageHooks;
class SurpriseStage;
struct SurpriseRun;

// What a case's surprise scene does on the stage besides the common steps: a pet wags its paw at
// another, two pets shake paws, a report or ruling card the brain settled by another way goes,
// and a case scene that ends takes its visuals along. Main thread only.
class CaseSteps {
public:
    static constexpr double wagHold = 1.7;   // seconds the scene waits after a wag
    static constexpr double shakeHold = 1.5; // and after a shake of paws
    static constexpr double wagAngle = 0.14; // radians each way

    CaseSteps(StageController& stage, StageHooks& hooks, StageClock& clock, SurpriseStage& surprises);
    CaseSteps(const CaseSteps&) = delete;
    CaseSteps& operator=(const CaseSteps&) = delete;

    void wagPaw(PetActor& actor, PetActor& target, SurpriseRun& run);
    void shakePaws(PetActor& a, PetActor& b, SurpriseRun& run);
    // The running report or ruling with that id finishes without a choice; anything else stays.
    void dismissCard(const core::Uuid& surprise);
    // The role pets stop shaking paws; crews and court of this surprise go with the crews and court.
    void endCaseScene(const brain::SurpriseInstance& instance);

private:
    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    SurpriseStage& surprises_;
};

} // namespace kobble::stage
