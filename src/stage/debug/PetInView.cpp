/*
 * Compares only x, strictly between the edges of the pet's own display; a display no longer listed
 * gives false.
 */
#include "stage/debug/PetInView.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"

#include <algorithm>

namespace kobble::stage {

bool petInView(const StageController& stage, const PetActor& pet) {
    return std::ranges::any_of(stage.displays(), [&](const DisplayInfo& d) {
        return d.id == pet.display && d.frame.left() < pet.position.x() && pet.position.x() < d.frame.right();
    });
}

} // namespace kobble::stage
