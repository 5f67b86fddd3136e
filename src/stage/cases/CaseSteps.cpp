#include "stage/cases/CaseSteps.hpp"

#include "brain/mind/StageEffect.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/surprises/SurpriseStage.hpp"


namespace kobble::stage {

namespace {

using Action = scene::Action;

constexpr std::string_view wagKey = "wag";
constexpr std::string_view shakeKey = "shake";

bool isCardScene(std::string_view type) {
    return type == "case.report" || type == "case.ruling" || type == "loan.report";
}

} // namespace

CaseSteps::CaseSteps(StageController& stage, StageHooks& hooks, StageClock& clock, SurpriseStage& surprises)
    : stage_(stage), hooks_(hooks), clock_(clock), surprises_(surprises) {}

void CaseSteps::wagPaw(PetActor& actor, PetActor& target, SurpriseRun& run) {
    actor.face(target.position.x());
    actor.mode = mode::Scripted{};
    hooks_.bubbles().effect(actor.pet.id, brain::StageEffect::exclaim);
    if (!stage_.reduceMotion)
        actor.sprite->run(Action::sequence({Action::rotateTo(wagAngle, 0.12), Action::rotateTo(-wagAngle, 0.22),
                                            Action::rotateTo(wagAngle, 0.22), Action::rotateTo(-wagAngle, 0.22),
                                            Action::rotateTo(0, 0.12)}),
                          std::string(wagKey));
    run.waitUntil = clock_.now().adding(wagHold);
}

void CaseSteps::shakePaws(PetActor& a, PetActor& b, SurpriseRun& run) {
    a.face(b.position.x());
    b.face(a.position.x());
    a.mode = mode::Scripted{};
    b.mode = mode::Scripted{};
    if (!stage_.reduceMotion)
        for (PetActor* pet : {&a, &b})
            pet->sprite->run(
                Action::repeat(Action::sequence({Action::moveBy(0, 3, 0.12), Action::moveBy(0, -3, 0.12)}), 3),
                std::string(shakeKey));
    hooks_.bubbles().effect(a.pet.id, brain::StageEffect::sparkle);
    run.waitUntil = clock_.now().adding(shakeHold);
}

void CaseSteps::dismissCard(const core::Uuid& surprise) {
    const SurpriseRun* run = surprises_.run();
    if (run && run->instance.id == surprise && !run->ended && isCardScene(run->instance.type))
        surprises_.finish(std::nullopt);
}

void CaseSteps::endCaseScene(const brain::SurpriseInstance& instance) {
    if (!instance.type.starts_with("case.")) return;
    for (const auto& [role, pet] : instance.roles)
        if (PetActor* actor = stage_.actor(pet)) actor->sprite->removeAction(shakeKey);
}

} // namespace kobble::stage
