/*
 * Sets up the list of victims when a scare starts, and boils its running record down to a summary
 * for the brain. The summary only reads the record, so it can be taken at any stage.
 */
#include "stage/opps/OppScare.hpp"

#include <algorithm>

namespace kobble::stage {

OppScare::OppScare(brain::OppScarePlan scarePlan, DisplayID on, core::Uuid first, bool reducedMotion, core::Date now)
    : plan(std::move(scarePlan)), display(on), victim(first), victims{first}, reduced(reducedMotion), started(now),
      stageStart(now) {
    // Reads the member, since the parameter has been moved from. A reduced scare keeps its single
    // victim, so lastVictim() holds from the start.
    if (!reduced) victims.insert(victims.end(), plan.nextVictims.begin(), plan.nextVictims.end());
}

OppScareSummary OppScare::summary() const {
    OppScareSummary summary;
    for (const brain::OppRolePlan& role : plan.roles) {
        const auto played = performed.find(role.pet);
        if (played != performed.end() && played->second == role.role) summary.roles.push_back(role);
    }
    // A pet that played another part than its planned one is in neither list.
    for (const auto& [pet, role] : performed) {
        if (!plan.role(pet)) summary.roles.push_back({.pet = pet, .role = role});
    }
    std::ranges::stable_sort(summary.roles, {}, [](const brain::OppRolePlan& r) { return r.pet.text(); });
    // A crew outranks the call: dialling counts as unanswered only when no crew was summoned or
    // came.
    if (crewSummoned || crewHere)
        summary.police = brain::PoliceResponse::helps;
    else if (dialled)
        summary.police = brain::PoliceResponse::noAnswer;
    summary.rescuers.assign(rescuers.begin(), rescuers.end());
    std::ranges::sort(summary.rescuers, {}, [](const core::Uuid& pet) { return pet.text(); });
    // Victims up to the current index: index 1 of three gives the first two.
    summary.victims.assign(victims.begin(), victims.begin() + static_cast<std::ptrdiff_t>(std::min(victimIndex + 1, victims.size())));
    summary.companions = plan.companions;
    return summary;
}

} // namespace kobble::stage
