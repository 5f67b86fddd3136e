// Opportunist visits, scares, bystanders and petitions are not built yet: every operation
// changes nothing and answers no events, and every decision plans nobody, until that feature
// fills this file.
#include "brain/opps/Opps.hpp"

#include "brain/mind/Brain.hpp"

namespace kobble::brain::opps {

BrainEvents oppVisit(Brain&, const OppVisit&) {
    return {};
}

BrainEvents oppScare(Brain&, const OppScareReport&) {
    return {};
}

BrainEvents bystandersActed(Brain&, const Trouble&, const std::vector<BystanderAct>&) {
    return {};
}

BrainEvents bystanderCallsPolice(Brain&, const core::Uuid&, const Trouble&) {
    return {};
}

std::vector<BystanderPlan> bystanderPlans(const Brain&, const Trouble&, const std::vector<core::Uuid>&,
                                          core::PCG32&) {
    return {};
}

std::optional<core::Uuid> policeCaller(const Brain&, const Trouble&, const std::vector<core::Uuid>&, core::PCG32&) {
    return std::nullopt;
}

std::optional<OppScarePlan> oppGroupScare(const Brain&, content::OppKind, const std::vector<core::Uuid>&,
                                          std::optional<int>, std::optional<int>, core::PCG32&) {
    return std::nullopt;
}

BrainEvents petitionTick(Brain&) {
    return {};
}

void petitionDayTick(Brain&) {}

} // namespace kobble::brain::opps
