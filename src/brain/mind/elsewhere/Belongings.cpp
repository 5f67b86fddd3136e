// Belongings and the wardrobe are not built yet: every operation changes nothing and answers no
// events until that feature fills this file.
#include "brain/mind/Brain.hpp"

namespace kobble::brain {

BrainEvents Brain::grantBelongings(const core::Uuid&) {
    return {};
}

BrainEvents Brain::changeClothes(const core::Uuid&) {
    return {};
}

BrainEvents Brain::matchDayKits(const std::map<core::Uuid, std::string>&) {
    return {};
}

BrainEvents Brain::setOccasion(const std::optional<std::string>&) {
    return {};
}

BrainEvents Brain::answerLoan(const core::Uuid&, LoanChoice) {
    return {};
}

BrainEvents Brain::returnLoansOfAwayZida() {
    return {};
}

BrainEvents Brain::tidyBelongings() {
    return {};
}

void Brain::morningOutfits() {}

BrainEvents Brain::settleBorrow(BorrowOutcome, const core::Uuid&, const core::Uuid&, const Params&) {
    return {};
}

} // namespace kobble::brain
