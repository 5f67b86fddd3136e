/*
 * Adds the debug verb that sends a pet out on the stage into its box. The request is checked
 * against the household first, and each refusal returns its reason as an error before the engine
 * is asked for anything.
 */
#include "app/glue/cases/debug/MoveOutDebugVerbs.hpp"

#include "app/model/AppModel.hpp"
#include "brain/household/Household.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

DebugAnswer moveOut(AppModel& model, const DebugWords& words) {
    if (words.size() > 1) return std::unexpected("Unexpected " + words[1] + ".");
    const brain::Household& household = model.engine()->brain.household;
    if (const auto* boxed = household.petInBox()) return std::unexpected(boxed->name + " lives in the box already.");
    const auto out = household.outZida();
    // Without a name the first pet out is taken. A name must match exactly, case included, and the
    // first of two namesakes wins; both ways end at out.end() when there is no pet.
    const auto pet = words.empty() ? out.begin() : std::ranges::find(out, words.front(), &brain::Pet::name);
    if (pet == out.end())
        return std::unexpected(words.empty() ? std::string("No pet is out.") : "No pet out is called " + words.front() + ".");
    // The job takes the ID by value, while pet points into the local list, which must live until
    // the answer is built.
    model.perform([id = pet->id](episodes::HouseholdEngine& engine) { return engine.debugMoveOut(id); });
    return pet->name + " moves out into the box.";
}

} // namespace

void addMoveOutDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model) {
    verbs.add({"move-out", "move-out [NAME]   the pet out by that name, or the first, moves out into its box",
               [&model](const DebugWords& words) { return moveOut(model, words); }});
}

} // namespace kobble::app
