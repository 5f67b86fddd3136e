// Opportunist visits, scares, bystanders and petitions are not built yet: every operation
// changes nothing and answers no events until that feature fills this file.
#include "brain/mind/Brain.hpp"

namespace kobble::brain {

BrainEvents Brain::oppVisit(const OppVisit&) {
    return {};
}

BrainEvents Brain::oppScare(const OppScareReport&) {
    return {};
}

BrainEvents Brain::bystandersActed(const Trouble&, const std::vector<BystanderAct>&) {
    return {};
}

BrainEvents Brain::bystanderCallsPolice(const core::Uuid&, const Trouble&) {
    return {};
}

BrainEvents Brain::petitionTick() {
    return {};
}

void Brain::petitionDayTick() {}

} // namespace kobble::brain
