#include "stage/cards/debug/BoxDebugVerbs.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/DesktopFrame.hpp"

#include <variant>

namespace kobble::stage {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// "Tabs is its box at 60 1010 60x60." once it has moved in, "…, under the pointer." where the stage
// sees the pointer over it; "Tabs walks to its box." before.
DebugAnswer box(const StageController& stage) {
    for (const auto& [id, actor] : stage.actors()) {
        if (!actor->boxName) continue;
        const std::string& name = actor->pet.name;
        if (!std::holds_alternative<mode::Boxed>(actor->mode) || actor->pose() != core::Pose::box || actor->hidden)
            return name + " walks to its box.";
        const auto at = frameOnDesktop(stage, actor->display, actor->sprite->hitRect());
        if (!at) return name + " walks to its box.";
        // Where the stage last saw the pointer, which takes the next press there.
        const bool pointed = at->contains(stage.space().toDesktop(stage.pointer()));
        return name + " is its box at " + describeFrame(*at) + (pointed ? ", under the pointer." : ".");
    }
    return std::unexpected(std::string("No pet lives in a box on the stage."));
}

} // namespace

void addBoxDebugVerbs(core::debug::DebugVerbs& verbs, const StageController& stage) {
    verbs.add({"box", "box   whether the pet that moved out has become its box, and where it is, in desktop pixels",
               [&stage](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return box(stage);
               }});
}

} // namespace kobble::stage
