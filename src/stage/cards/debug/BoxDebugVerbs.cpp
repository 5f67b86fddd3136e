#include "stage/cards/debug/BoxDebugVerbs.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/DesktopFrame.hpp"
#include "stage/debug/PressedPet.hpp"

#include <fmt/format.h>

#include <optional>
#include <variant>

namespace kobble::stage {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// "Tabs is its box at 60 1010 60x60, free at 80 1030." once it has moved in, where a press lands
// on it, "…, under the pointer." once the stage sees the pointer where a press would; "…, behind
// another pet." while others cover it; "Tabs walks to its box." before.
DebugAnswer box(const StageController& stage) {
    for (const auto& [id, actor] : stage.actors()) {
        if (!actor->boxName) continue;
        const std::string& name = actor->pet.name;
        const auto at = frameOnDesktop(stage, actor->display, actor->sprite->hitRect());
        if (!at || !std::holds_alternative<mode::Boxed>(actor->mode) || actor->pose() != core::Pose::box || actor->hidden)
            return name + " walks to its box.";
        const std::string where = name + " is its box at " + describeFrame(*at);
        const auto free = uncoveredPoint(stage, *actor);
        if (!free) return where + ", behind another pet.";
        return where + fmt::format(", free at {:.0f} {:.0f}", free->x(), free->y()) +
               (underThePointer(stage, *actor) ? ", under the pointer." : ".");
    }
    return std::unexpected(std::string("No pet lives in a box on the stage."));
}

} // namespace

void addBoxDebugVerbs(core::debug::DebugVerbs& verbs, const StageController& stage) {
    verbs.add({"box", "box   whether the pet that moved out has become its box, where it and a point of it no pet covers are, in desktop pixels, and whether the pointer is on it",
               [&stage](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return box(stage);
               }});
}

} // namespace kobble::stage
