#include "stage/opps/debug/OppDebugVerbs.hpp"

#include "core/codec/EnumIds.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/PetInView.hpp"
#include "stage/opps/StageOppsLive.hpp"

#include <cmath>

namespace kobble::stage {
namespace {

template <class E>
std::string names() {
    std::string list;
    for (const E value : core::allCases<E>()) list += (list.empty() ? "" : ", ") + std::string(core::enumId(value));
    return list;
}

// What the visitor does and where it stands, in desktop points: "lion spot acting at 1200 1080".
std::string state(const StageOppsLive& opps, const StageController& stage) {
    const auto said = opps.debugOpp();
    if (!said) return "No visitor.";
    const QPointF at = stage.space().toDesktop(opps.run()->position);
    return *said + " at " + std::to_string(std::lround(at.x())) + " " + std::to_string(std::lround(at.y()));
}

} // namespace

void addOppDebugVerbs(core::debug::DebugVerbs& verbs, StageOppsLive& opps, StageController& stage) {
    verbs.add({"opp", "opp [KIND TRICK]   a visitor comes for the first pet on the stage; alone: what it does",
               [&opps, &stage](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (words.empty()) return state(opps, stage);
                   const auto kind = words.size() == 2 ? core::enumFromId<content::OppKind>(words[0]) : std::nullopt;
                   const auto trick = words.size() == 2 ? core::enumFromId<OppTrick>(words[1]) : std::nullopt;
                   if (!kind || !trick)
                       return std::unexpected("Name a kind (" + names<content::OppKind>() + ") and a trick (" +
                                              names<OppTrick>() + ").");
                   OppPlan plan{.kind = *kind, .trick = *trick};
                   // A pet in view: one still walking in from beyond an edge would draw the visitor off screen.
                   for (const auto& [id, actor] : stage.actors()) {
                       if (actor->hidden || !petInView(stage, *actor)) continue;
                       plan.target = id;
                       if (*trick == OppTrick::imposter) plan.disguise = actor->pet;
                       break;
                   }
                   if (!plan.target && *trick != OppTrick::paws) return std::unexpected("No pet in view to visit yet.");
                   if (!opps.oppArrives(plan)) return std::unexpected("The stage turned the visitor away.");
                   return state(opps, stage);
               }});
}

} // namespace kobble::stage
