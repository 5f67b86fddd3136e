/*
 * Owns the stage's actors by pet id; both calls raise the change count, erase even when the id is
 * absent.
 */
#include "stage/controller/StageActors.hpp"

#include "stage/actors/PetActor.hpp"

namespace kobble::stage {

PetActor& StageActors::put(std::unique_ptr<PetActor> actor) {
    // Bound first, because the move below empties the pointer.
    PetActor& put = *actor;
    map_[put.pet.id] = std::move(actor);
    ++changes_;
    return put;
}

void StageActors::erase(const core::Uuid& pet) {
    map_.erase(pet);
    ++changes_;
}

} // namespace kobble::stage
