// Opportunist visits, scares, bystanders and petitions are not built yet: every operation
// changes nothing and answers no events until that feature fills this file.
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

BrainEvents petitionTick(Brain&) {
    return {};
}

void petitionDayTick(Brain&) {}

} // namespace kobble::brain::opps
