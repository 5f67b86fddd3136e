/*
 * Answers a debug command by looking under each visible pet's sprite for the node with the courier
 * mark's name, so it reports what hangs on the sprite and keeps no state of its own.
 */
#include "stage/reactions/debug/CourierMarkDebugVerbs.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/reactions/CourierMarks.hpp"

#include <string>

namespace kobble::stage {

void addCourierMarkDebugVerbs(core::debug::DebugVerbs& verbs, const StageController& stage) {
    // The verb holds the stage by reference, so the stage must live for as long as the verb can be
    // called.
    verbs.add({"courier-mark", "courier-mark   the pets in view that wear a waiting courier's envelope",
               [&stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected(std::string("courier-mark takes no words."));
                   std::string names;
                   for (const auto& [id, actor] : stage.actors()) {
                       if (actor->hidden || !actor->sprite->childNamed(CourierMarks::markName)) continue;
                       names += (names.empty() ? "" : ", ") + actor->pet.name;
                   }
                   if (names.empty()) return std::string("No envelope shows.");
                   return names + " shows an envelope.";
               }});
}

} // namespace kobble::stage
