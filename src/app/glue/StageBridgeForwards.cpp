/*
 * Passes the stage's calls on to the helpers that own the behavior: dropIns_, projects_ and
 * chases_. The bridge adds no checks and keeps no state here, so rules for these events belong in
 * the helpers. Most calls report something that happened, while a few are questions whose result
 * the stage receives directly.
 */
#include "app/glue/StageBridge.hpp"

namespace kobble::app {

void StageBridge::presenceTick() { dropIns_.presenceTick(); }

// Of the helper cards' buttons, only the drop-in's question to stay is answered here so far.
void StageBridge::stageCardAction(const stage::HelperAlert& alert, const stage::CardAction& action) {
    dropIns_.stayCardAction(alert, action);
}

void StageBridge::stageProjectFinished(const core::Uuid& project, const PetID& builder, const std::string& kind) {
    projects_.stageProjectFinished(project, builder, kind);
}
void StageBridge::stageProjectVisited(const PetID& builder, const PetID& visitor, const std::string& kind,
                                      bool wrecked) {
    projects_.stageProjectVisited(builder, visitor, kind, wrecked);
}
void StageBridge::stageProjectDefended(const PetID& builder, const std::vector<PetID>& defenders,
                                       const PetID& vandal, const std::string& kind) {
    projects_.stageProjectDefended(builder, defenders, vandal, kind);
}
void StageBridge::stageProjectsChanged(int remaining) { projects_.stageProjectsChanged(remaining); }
void StageBridge::stageWindowDefended(const PetID& owner, const PetID& intruder) {
    projects_.stageWindowDefended(owner, intruder);
}
// A question, unlike its neighbors: the helper's welcome is returned to the stage unchanged.
brain::WindowWelcome StageBridge::stageWindowWelcome(const PetID& owner, const PetID& visitor) {
    return projects_.stageWindowWelcome(owner, visitor);
}

// The chaser comes first and the target second; both have the same type, so the compiler would not
// notice a swap.
void StageBridge::stageInstinctChase(const PetID& chaser, const PetID& target, bool caught) {
    chases_.stageInstinctChase(chaser, target, caught);
}
void StageBridge::stageBonked(const PetID& flung, const PetID& onto) { chases_.stageBonked(flung, onto); }
// This and stageWouldChase answer the stage with a bool and pass both pets in the order given.
bool StageBridge::stageFriends(const PetID& a, const PetID& b) { return chases_.stageFriends(a, b); }
bool StageBridge::stageWouldChase(const PetID& a, const PetID& b) { return chases_.stageWouldChase(a, b); }
// The chaser is optional, so a rescue can be reported without one.
void StageBridge::stageRescued(const PetID& hero, const PetID& runner, const std::optional<PetID>& chaser) {
    chases_.stageRescued(hero, runner, chaser);
}

} // namespace kobble::app
