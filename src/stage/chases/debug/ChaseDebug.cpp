/*
 * Stages a chase on demand with a chosen trick forced, and describes the running chases as text.
 * startChase picks two free pets in view, sets up a ChaseRun that is already partly spent, and
 * gives the runner a head start before handing the run to StageChasesLive. It skips the stalk and
 * the face-off, so it sets the chaser's token and arms the watchdog itself.
 */
#include "stage/chases/debug/ChaseDebug.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/debug/PetInView.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/world/Gait.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

ChaseDebug::ChaseDebug(StageController& controller, StageChasesLive& chases, StageClock& clock)
    : controller_(controller), chases_(chases), clock_(clock), later_(clock, controller.lifetime()) {}

std::optional<std::string> ChaseDebug::startChase(std::string_view trick) {
    const core::Date now = clock_.now();
    std::vector<PetActor*> free;
    for (const auto& [id, actor] : controller_.actors())
        if (canJoinProject(*actor, now) && petInView(controller_, *actor))
            free.push_back(actor.get());
    // Sorted by name so the same pets get the same parts each time: of Fig and Moss, Fig runs and
    // Moss chases.
    std::ranges::sort(free, {}, [](const PetActor* pet) { return pet->pet.name; });
    if (free.size() < 2) return "need two free pets in view for a chase";
    const auto move = core::enumFromId<ChaseMove>(trick);
    if (!move) return std::nullopt;
    PetActor* runner = free.front();
    // Climbing needs a pet whose kind can climb, so the first such pet by name runs. With none,
    // the first pet keeps the part.
    if (*move == ChaseMove::climbUp)
        if (const auto climber = std::ranges::find_if(free, [](const PetActor* pet) { return Gait::climbs(pet->pet.look.kind); });
            climber != free.end())
            runner = *climber;
    // Always finds one, as free holds at least two different pets.
    PetActor& chaser = **std::ranges::find_if(free, [runner](const PetActor* pet) { return pet != runner; });
    const core::Uuid token = core::Uuid::random();
    chaser.chaseToken = token;
    // Ten seconds left, and every once-only move but the trick already used.
    ChaseRun run(token, 16, 6, now);
    run.legs = 2;
    run.forced = *move;
    for (const ChaseMove daring : core::allCases<ChaseMove>())
        if (isDaring(daring) && daring != *move) run.used.push_back(daring);
    const double dir = runner->position.x() >= chaser.position.x() ? 1 : -1;
    // Two sizes away from the chaser: with a size of 40, a runner at 300 and a chaser at 500, it
    // heads for 220.
    chases_.runningStart(*runner, runner->position.x() + 2 * dir * controller_.pointSize(), 200);
    // Holds ids and a copy of the run, as the pets may leave during the wait. The deadline counts
    // from before it, so 0.4 of the ten seconds are already gone when the first leg starts.
    later_.after(0.4, [this, chaserID = chaser.pet.id, runnerID = runner->pet.id, run] {
        PetActor* lead = controller_.actor(chaserID);
        PetActor* fleeing = controller_.actor(runnerID);
        if (!lead || !fleeing) return;
        // As an instinct chase: a leg that never hears back cannot keep it running.
        chases_.armChaseWatchdog(chaserID, runnerID, run);
        chases_.runChase(*lead, *fleeing, run);
    });
    return std::nullopt;
}

std::string ChaseDebug::runningChases() const {
    const auto at = [this](const PetActor& pet) {
        const QPointF p = controller_.space().toDesktop(pet.position);
        return std::to_string(std::lround(p.x())) + " " + std::to_string(std::lround(p.y()));
    };
    std::string said;
    for (const core::Uuid& token : chases_.runningChases()) {
        // The pointer cannot be null: the tokens come from the same map, and nothing in this loop
        // ends a chase.
        const ChaseRun& run = *chases_.activeChase(token);
        const PetActor* chaser = run.chaser ? controller_.actor(*run.chaser) : nullptr;
        const PetActor* runner = run.runner ? controller_.actor(*run.runner) : nullptr;
        // Leaves out a chase with a pet gone or a chaser that no longer carries its token; if that
        // leaves none, the answer is "No chase."
        if (!chaser || !runner || chaser->chaseToken != token) continue;
        said += (said.empty() ? "" : "\n") + chaser->pet.name + " chases " + runner->pet.name + ": chaser at " +
                at(*chaser) + ", runner at " + at(*runner);
    }
    return said.empty() ? "No chase." : said;
}

} // namespace kobble::stage
