#include "stage/actors/PetActor.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/world/Gait.hpp"

#include <algorithm>

namespace kobble::stage {

std::optional<std::string> StageChasesLive::debugChase(std::string_view trick) {
    std::vector<PetActor*> free;
    for (const auto& [id, actor] : stage_.actors())
        if (canJoinProject(*actor, now())) free.push_back(actor.get());
    std::ranges::sort(free, {}, [](const PetActor* pet) { return pet->pet.name; });
    if (free.size() < 2) return "need two pets out for a chase";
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
        PetActor* lead = self.stage_.actor(ids.chaser);
        PetActor* fleeing = self.stage_.actor(ids.runner);
        if (lead && fleeing) self.runChase(*lead, *fleeing, run);
    });
    return std::nullopt;
}

} // namespace kobble::stage
