/*
 * Answers a request for a group scare with no plan, in a source file because returning the
 * optional needs OppScarePlan complete and the header only forward-declares it.
 */
#include "app/services/stage/Opps.hpp"

#include "stage/types/OppPlan.hpp"

namespace kobble::app {

std::optional<stage::OppScarePlan> Opps::groupScare(const brain::Brain& /*brain*/, content::OppKind /*lead*/,
                                                    const std::vector<core::Uuid>& /*among*/,
                                                    std::optional<int> /*groupSize*/, std::optional<int> /*victims*/,
                                                    core::PCG32& /*rng*/) const {
    return std::nullopt;
}

} // namespace kobble::app
