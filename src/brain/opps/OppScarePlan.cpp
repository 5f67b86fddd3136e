/*
 * Answers questions about a scare plan by building or searching its lists on every call, so the
 * answers follow later changes such as the companions and further victims that oppGroupScare adds.
 */
#include "brain/opps/OppPlans.hpp"

#include <algorithm>

namespace kobble::brain {

std::vector<content::OppKind> OppScarePlan::group() const {
    std::vector<content::OppKind> opps{opp};
    opps.insert(opps.end(), companions.begin(), companions.end());
    return opps;
}

std::vector<core::Uuid> OppScarePlan::victims() const {
    std::vector<core::Uuid> chased{victim};
    chased.insert(chased.end(), nextVictims.begin(), nextVictims.end());
    return chased;
}

std::optional<OppRole> OppScarePlan::role(const core::Uuid& pet) const {
    // The victim holds no role, so asking for it gives an empty result.
    const auto found = std::ranges::find(roles, pet, &OppRolePlan::pet);
    if (found == roles.end()) return std::nullopt;
    return found->role;
}

std::optional<core::Uuid> OppScarePlan::caller() const {
    // Planning makes at most one caller, so the first match is enough.
    const auto found = std::ranges::find(roles, OppRole::caller, &OppRolePlan::role);
    if (found == roles.end()) return std::nullopt;
    return found->pet;
}

std::vector<core::Uuid> OppScarePlan::zida(OppRole wanted) const {
    std::vector<core::Uuid> pets;
    for (const OppRolePlan& plan : roles)
        if (plan.role == wanted) pets.push_back(plan.pet);
    return pets;
}

} // namespace kobble::brain
