/*
 * Adds three debug verbs that put pets into falls and teeters without waiting for chance. `drop`
 * and `teeter` pick the first pet that is not hidden, overwrite its place and motion, and leave
 * the rest to the usual stage code; `edges` only counts. Requests that cannot be played come back
 * as an error text, before anything on the pet is changed. The verbs keep references to the stage
 * and the tumbles, so both must outlive them.
 */
#include "stage/extras/debug/TumbleDebugVerbs.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/extras/Tumbles.hpp"

#include <algorithm>
#include <string>

namespace kobble::stage {
namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

PetActor* firstShown(StageController& stage) {
    for (const auto& [id, actor] : stage.actors())
        if (!actor->hidden) return actor.get();
    return nullptr;
}

// The window tops' ends that are their window's own edge, as (surface, side).
std::vector<std::pair<Surface, double>> windowEdges(const StageController& stage) {
    // Surfaces are copied into the list, so an entry stays valid even if the stage's own surfaces
    // change while a verb uses it.
    std::vector<std::pair<Surface, double>> edges;
    for (const Surface& top : stage.surfaces())
        for (const double side : {-1.0, 1.0})
            if (top.isWindowEdge(side)) edges.emplace_back(top, side);
    return edges;
}

} // namespace

void addTumbleDebugVerbs(core::debug::DebugVerbs& verbs, StageController& stage, Tumbles& tumbles) {
    verbs.add({"drop", "drop   the first shown pet falls from high up and lands hard",
               [&stage](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected(std::string("drop takes no words."));
                   if (stage.reduceMotion)
                       return std::unexpected(std::string("Nothing falls while motion is reduced."));
                   PetActor* pet = firstShown(stage);
                   // The end iterator stands for both failures, no shown pet and a pet whose
                   // display is not in the list, so one test below covers them before `pet` is
                   // used.
                   const auto display =
                       pet ? std::ranges::find(stage.displays(), pet->display, &DisplayInfo::id)
                           : stage.displays().end();
                   if (display == stage.displays().end())
                       return std::unexpected(std::string("No pet is out."));
                   pet->position.setY(display->ceiling() - stage.pointSize());
                   // Starts the pet downwards at speed, one pet size below the ceiling, so that it
                   // gathers more impact than from a standstill.
                   pet->velocity = {0, -600};
                   // Ties to the old window top are cut before the mode changes, just as when a
                   // pet lets go of an edge.
                   pet->surfaceID.reset();
                   pet->windowOffset.reset();
                   pet->mode = mode::Falling{};
                   return pet->pet.name + " falls.";
               }});
    verbs.add({"edges", "edges   how many window tops end at their window's own edge",
               [&stage](const DebugWords&) -> DebugAnswer {
                   // Counts ends, not windows: a top with both ends at its window's edges adds
                   // two.
                   return std::to_string(windowEdges(stage).size()) + " window edges.";
               }});
    verbs.add({"teeter",
               "teeter falls|holds   a pet wobbles on a window's edge, then slips off or steps back",
               [&stage, &tumbles](const DebugWords& words) -> DebugAnswer {
                   if (words.size() != 1 || (words[0] != "falls" && words[0] != "holds"))
                       return std::unexpected(std::string("Say falls or holds."));
                   if (stage.reduceMotion)
                       return std::unexpected(std::string("Nobody teeters while motion is reduced."));
                   PetActor* pet = firstShown(stage);
                   const auto edges = windowEdges(stage);
                   if (!pet || edges.empty())
                       return std::unexpected(std::string("No pet is out, or no window edge to teeter on."));
                   // References into the local `edges`, which lives until the verb returns.
                   const auto& [top, side] = edges.front();
                   pet->display = top.display;
                   pet->position = {side > 0 ? top.maxX - 3 : top.minX + 3, top.y};
                   // Display, position and surface are set before attaching and teetering, because
                   // the end of the teeter looks up the actor's surface and could not slip without
                   // one.
                   pet->surfaceID = top.id;
                   pet->velocity = {};
                   stage.attach(*pet);
                   tumbles.startTeeter(*pet, side);
                   // startTeeter has just set this mode, so std::get finds it; with another mode
                   // it would throw. The random outcome is then replaced by the one asked for.
                   auto& teeter = std::get<mode::Teetering>(pet->mode);
                   teeter.fallsOff = words[0] == "falls";
                   return pet->pet.name + " teeters.";
               }});
}

} // namespace kobble::stage
