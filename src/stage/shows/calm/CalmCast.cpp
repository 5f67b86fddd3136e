/*
 * Turns the show's roles into a list of pet ids and moves the group by that list. `sitAll` and
 * `happyFinish` go through `onStage`, which drops ids without an actor, while `gather` walks the
 * ids itself because a pet's index decides its place.
 */
#include "stage/shows/calm/CalmCast.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"

namespace kobble::stage::calm {

CalmCast everyoneCalm(const ShowDirector& director) {
    CalmCast cast;
    if (const PetActor* leader = director.role("leader")) cast.push_back(leader->pet.id);
    for (const PetActor* pet : director.contestants()) cast.push_back(pet->pet.id);
    for (const PetActor* pet : director.audience()) cast.push_back(pet->pet.id);
    return cast;
}

std::vector<PetActor*> onStage(ShowDirector& director, const CalmCast& cast) {
    std::vector<PetActor*> actors;
    for (const core::Uuid& id : cast)
        if (PetActor* actor = director.stage().actor(id)) actors.push_back(actor);
    return actors;
}

void gather(ShowDirector& director, const CalmCast& cast, double from, double to) {
    const std::size_t n = cast.size();
    // Places are counted over the whole cast, so a pet that left keeps its gap.
    for (std::size_t i = 0; i < n; ++i) {
        // Five pets from 0.2 to 0.8 get 0.2, 0.35, 0.5, 0.65 and 0.8. One pet is a case of its own
        // because `n - 1` would divide by zero.
        const double x = n == 1 ? 0.5 : from + static_cast<double>(i) * (to - from) / static_cast<double>(n - 1);
        director.enter(director.stage().actor(cast[i]), x, x < 0.5 ? 1 : -1);
    }
}

void sitAll(ShowDirector& director, const CalmCast& cast) {
    for (PetActor* actor : onStage(director, cast)) actor->setPose(core::Pose::sit, director.clock().now());
}

void happyFinish(ShowDirector& director, const CalmCast& cast) {
    for (const PetActor* actor : onStage(director, cast)) director.stage().emote(actor->pet.id, core::Mood::happy, 3);
}

} // namespace kobble::stage::calm
