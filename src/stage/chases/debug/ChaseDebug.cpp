#include "stage/actors/PetActor.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/PetInView.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/world/Gait.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

std::optional<std::string> StageChasesLive::debugChase(std::string_view trick) {
    std::vector<PetActor*> free;
    for (const auto& [id, actor] : parts_.controller.actors())
        if (canJoinProject(*actor, now()) && petInView(parts_.controller, *actor))
            free.push_back(actor.get());
    std::ranges::sort(free, {}, [](const PetActor* pet) { return pet->pet.name; });
    if (free.size() < 2) return "need two free pets in view for a chase";
    const auto move = core::enumFromId<ChaseMove>(trick);
    if (!move) return std::nullopt;
    PetActor* runner = free.front();
    if (*move == ChaseMove::climbUp)
        if (const auto climber = std::ranges::find_if(free, [](const PetActor* pet) { return Gait::climbs(pet->pet.look.kind); });
            climber != free.end())
            runner = *climber;
    PetActor& chaser = **std::ranges::find_if(free, [runner](const PetActor* pet) { return pet != runner; });
    const core::Uuid token = core::Uuid::random();
    chaser.chaseToken = token;
    // Ten seconds left, and every once-only move but the trick already used.
    ChaseRun run(token, 16, 6, now());
    run.legs = 2;
    run.forced = *move;
    for (const ChaseMove daring : core::allCases<ChaseMove>())
        if (isDaring(daring) && daring != *move) run.used.push_back(daring);
    const double dir = runner->position.x() >= chaser.position.x() ? 1 : -1;
    runningStart(*runner, runner->position.x() + 2 * dir * size(), 200);
    later(0.4, [ids = Ids{chaser.pet.id, runner->pet.id, token}, run](StageChasesLive& self) {
        PetActor* lead = self.parts_.controller.actor(ids.chaser);
        PetActor* fleeing = self.parts_.controller.actor(ids.runner);
        if (!lead || !fleeing) return;
        // As an instinct chase: a leg that never hears back cannot keep it running.
        self.armChaseWatchdog(ids.chaser, ids.runner, run);
        self.runChase(*lead, *fleeing, run);
    });
    return std::nullopt;
}

std::string StageChasesLive::debugChases() const {
    const auto at = [this](const PetActor& pet) {
        const QPointF p = parts_.controller.space().toDesktop(pet.position);
        return std::to_string(std::lround(p.x())) + " " + std::to_string(std::lround(p.y()));
    };
    std::string said;
    for (const auto& [token, run] : active_) {
        const PetActor* chaser = run.chaser ? parts_.controller.actor(*run.chaser) : nullptr;
        const PetActor* runner = run.runner ? parts_.controller.actor(*run.runner) : nullptr;
        if (!chaser || !runner || chaser->chaseToken != token) continue;
        said += (said.empty() ? "" : "\n") + chaser->pet.name + " chases " + runner->pet.name + ": chaser at " +
                at(*chaser) + ", runner at " + at(*runner);
    }
    return said.empty() ? "No chase." : said;
}

} // namespace kobble::stage
