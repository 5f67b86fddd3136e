/*
 * Registers three debug verbs that report the live state of time-outs, police crews and the first
 * time-out card. Each handler refuses extra words, then hands over to a helper that reads the
 * cases, and for two of them the stage, through const references and formats one line of text. An
 * empty stage is an ordinary answer for the first two verbs, but an error for the card.
 */
#include "stage/cases/debug/CaseDebugVerbs.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/cases/StageCasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/CardButton.hpp"

#include <fmt/format.h>

namespace kobble::stage {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// "Momo stool at 1746 (standing at 1746, seated, mode 17)": where each sentence is served, where its
// pet is and in which mode (its index among the actor modes), with a walk's target and surface.
DebugAnswer sitters(const StageCasesLive& cases, const StageController& stage) {
    std::string said;
    for (const core::Uuid& pet : cases.timeOutPets()) {
        const TimeOutScenes::Scene* scene = cases.timeOuts().scene(pet);
        const PetActor* actor = stage.actor(pet);
        // The list of pets, their scenes and the actors are looked up separately, so a pet lacking
        // either of the last two is left out. If that drops all of them, the answer is the same as
        // for no time-outs.
        if (!scene || !actor) continue;
        said += fmt::format("{}{} {} at {:.0f} (standing at {:.0f}, {}, mode {}{})", said.empty() ? "" : ", ",
                            actor->pet.name, core::enumId(scene->spell.kind), scene->x, actor->position.x(),
                            scene->seated ? "seated" : "on the way", actor->mode.index(), actor->hidden ? ", hidden" : "");
        // Follows the closing bracket, as in "(...) to 1746 on no surface" when the actor has no
        // surface id.
        if (const auto* walking = std::get_if<mode::Walking>(&actor->mode))
            said += fmt::format(" to {:.0f} on {}", walking->targetX, actor->surfaceID.value_or("no surface"));
    }
    if (said.empty()) return std::string("No pet is in time-out.");
    return said;
}

// "car parked at 512, 2 out; car driving, 0 out" and "leaving" once sent away; "court open" when
// the judge sits at its bench.
DebugAnswer crews(const StageCasesLive& cases) {
    const CrewScene* scene = cases.crews().scene();
    std::string said;
    if (scene) {
        // `out` also holds a pilot seated by `StageCrews::exit`, so a chopper whose pilot never
        // left the seat still counts that officer as out.
        for (const auto& vehicle : scene->vehicles)
            said += fmt::format("{}{} {} at {:.0f}, {} out", said.empty() ? "" : "; ", core::enumId(vehicle->rig.kind()),
                                vehicle->parked ? "parked" : "driving", vehicle->parkX, vehicle->out.size());
        if (scene->leaving) said += ", leaving";
    }
    // Asked even without a crew scene, so "court open" can stand alone; after a crew it reads
    // "..., 2 out, leaving; court open".
    if (cases.court().debugCourtOpen()) said += std::string(said.empty() ? "" : "; ") + "court open";
    if (said.empty()) return std::string("No police crew is on the stage.");
    return said;
}

// Answers with two rounded numbers and nothing else, so 812.3 and 439.6 give "812 440". A missing
// card or button goes back as an error, which a caller can tell from a position.
DebugAnswer card(const StageCasesLive& cases, const StageController& stage) {
    const auto cards = cases.timeOutCardItems();
    const auto desktop = cards.empty() ? std::nullopt : cardButtonOnDesktop(stage, *cards.front());
    if (!desktop) return std::unexpected(std::string("No time-out card is on show."));
    return fmt::format("{:.0f} {:.0f}", desktop->x(), desktop->y());
}

} // namespace

void addCaseDebugVerbs(core::debug::DebugVerbs& verbs, const StageCasesLive& cases, const StageController& stage) {
    // The handlers are kept in `verbs` and hold references, so `cases` and `stage` must live for
    // as long as a verb can be called.
    verbs.add({"timeouts", "timeouts   the pets in time-out on the stage and how they serve it",
               [&cases, &stage](const DebugWords& words) -> DebugAnswer {
                   // `words` excludes the verb itself; the first extra one is named in the error.
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return sitters(cases, stage);
               }});
    verbs.add({"crews", "crews   the police vehicles on the stage, their officers out, and the court",
               [&cases](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return crews(cases);
               }});
    verbs.add({"timeout-card", "timeout-card   where the first time-out card's let-out button is, in desktop pixels",
               [&cases, &stage](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return card(cases, stage);
               }});
}

} // namespace kobble::stage
