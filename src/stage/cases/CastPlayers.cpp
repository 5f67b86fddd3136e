#include "stage/cases/CastPlayers.hpp"

#include "stage/controller/StageController.hpp"
#include "stage/moments/SurpriseRun.hpp"

namespace kobble::stage {

namespace {

PetActor* cast(const StageController& stage, const SurpriseRun& run, const std::optional<std::string>& role) {
    const auto pet = run.pet(role);
    return pet ? stage.actor(*pet) : nullptr;
}

} // namespace

SurpriseSteps::Player CastPlayers::solo(StageController& stage, Solo body) {
    return [&stage, body = std::move(body)](const content::SurpriseStep& step, SurpriseRun& run) {
        if (PetActor* actor = cast(stage, run, step.actor)) body(*actor, step, run);
    };
}

SurpriseSteps::Player CastPlayers::pair(StageController& stage, Pair body) {
    return [&stage, body = std::move(body)](const content::SurpriseStep& step, SurpriseRun& run) {
        PetActor* actor = cast(stage, run, step.actor);
        PetActor* target = cast(stage, run, step.target);
        if (actor && target) body(*actor, *target, step, run);
    };
}

} // namespace kobble::stage
