/*
 * Registers one debug verb that works the moment toast by hand. A kind is noted with the pets in
 * view and then offered; save takes down the current toast and reports its moment for keeping.
 * Failures come back as unexpected text. The handler captures the offers, stage and clock by
 * reference, so all three must outlive its last call.
 */
#include "stage/replay/debug/MomentDebugVerbs.hpp"

#include "core/codec/EnumIds.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/PetInView.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/replay/MomentOffers.hpp"
#include "stage/reports/SceneReports.hpp"

namespace kobble::stage {

void addMomentDebugVerbs(core::debug::DebugVerbs& verbs, MomentOffers& offers, StageController& stage,
                         StageClock& clock) {
    verbs.add({"moment", "moment KIND|save   offers a moment of the pets in view now; save: the toast's Save",
               [&offers, &stage, &clock](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (words.size() != 1) return std::unexpected("Name a kind of moment, or save.");
                   if (words[0] == "save") {
                       if (!offers.toast()) return std::unexpected("No moment's toast is up.");
                       // Copied before the dismissal, because the toast it is read from is taken
                       // down next.
                       const StageMoment moment = offers.toast()->moment;
                       offers.dismissMomentToast();
                       stage.reports.send(report::SaveMoment{moment});
                       return "Saving the moment.";
                   }
                   const auto kind = core::enumFromId<StageMomentKind>(words[0]);
                   if (!kind) return std::unexpected("Name a kind: chase, rescue, imposter, bonk or goal.");
                   std::vector<core::Uuid> cast;
                   // At most two pets are cast, the first two in view in the order of the stage's
                   // actors.
                   for (const auto& [id, actor] : stage.actors())
                       if (!actor->hidden && petInView(stage, *actor) && cast.size() < 2) cast.push_back(id);
                   // Tested before anything is noted, so a call without pets leaves the offers as
                   // they were.
                   if (cast.empty()) return std::unexpected("No pet is in view.");
                   offers.noteMoment(*kind, cast, 0);
                   offers.offerMomentIfDue(clock.now(), true);
                   if (!offers.toast()) return std::unexpected("The stage has no reel to offer yet.");
                   return "Offered " + words[0] + ".";
               }});
}

} // namespace kobble::stage
