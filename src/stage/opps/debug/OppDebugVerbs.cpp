#include "stage/opps/debug/OppDebugVerbs.hpp"

#include "core/codec/EnumIds.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/PetInView.hpp"
#include "stage/opps/StageOppsLive.hpp"
#include "stage/reports/SceneReports.hpp"

#include <algorithm>

#include <cmath>
#include <vector>

namespace kobble::stage {
namespace {

template <class E>
std::string names() {
    std::string list;
    for (const E value : core::allCases<E>()) list += (list.empty() ? "" : ", ") + std::string(core::enumId(value));
    return list;
}

// A running scare's stage, its victim of all, its outcome so far and what the pets played: "scare
// standoff victim 1/2 pulled false outcome bored · Pet 2 shield".
std::string scareState(const OppScare& scare, const StageController& stage) {
    std::string text = "scare " + std::string(core::enumId(scare.stage)) + " victim " + std::to_string(scare.victimIndex + 1) +
                       "/" + std::to_string(scare.victims.size()) + " pulled " + (scare.pulled ? "true" : "false") +
                       " outcome " + scare.outcome;
    std::string roles;
    for (const auto& [pet, role] : scare.performed) {
        const PetActor* actor = stage.actor(pet);
        roles += (roles.empty() ? "" : ", ") + (actor ? actor->pet.name : std::string("?")) + " " + std::string(core::enumId(role));
    }
    return roles.empty() ? text : text + " · " + roles;
}

// What the visitor does and where it stands, in desktop points: "lion spot acting at 1200 1080",
// then its scare's state.
std::string state(const StageOppsLive& opps, const StageController& stage) {
    const auto said = opps.debugOpp();
    const auto& scare = opps.scare();
    if (!said) return scare ? scareState(*scare, stage) : "No visitor.";
    const QPointF at = stage.space().toDesktop(opps.run()->position);
    std::string text = *said + " at " + std::to_string(std::lround(at.x())) + " " + std::to_string(std::lround(at.y()));
    return scare ? text + " " + scareState(*scare, stage) : text;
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
                   // Pets in view: one still walking in from beyond an edge would draw the visitor off screen.
                   std::vector<core::Uuid> inView;
                   for (const auto& [id, actor] : stage.actors()) {
                       if (actor->hidden || !petInView(stage, *actor)) continue;
                       if (!plan.target && *trick == OppTrick::imposter) plan.disguise = actor->pet;
                       if (!plan.target) plan.target = id;
                       inView.push_back(id);
                   }
                   // A chase among several pets is the household's to turn into a scare, and its first victim is the target.
                   if (*trick == OppTrick::chase && inView.size() > 1) {
                       plan.scare = stage.reports.ask(ask::ScarePlan{.kind = *kind, .pets = inView});
                       if (plan.scare && std::ranges::find(inView, plan.scare->victim) != inView.end())
                           plan.target = plan.scare->victim;
                       else
                           plan.scare.reset();
                   }
                   if (!plan.target && *trick != OppTrick::paws) return std::unexpected("No pet in view to visit yet.");
                   if (!opps.oppArrives(plan)) return std::unexpected("The stage turned the visitor away.");
                   return state(opps, stage);
               }});
}

} // namespace kobble::stage
