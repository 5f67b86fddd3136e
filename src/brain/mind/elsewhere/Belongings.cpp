// Belongings and the wardrobe are not built yet: the lookups read the stored belongings and the
// pets' places; every other operation changes nothing, answers "none" and makes no events until
// that feature fills this file.
#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <iterator>

namespace kobble::brain {

const std::vector<Belonging>& Brain::belongings() const {
    static const std::vector<Belonging> none;
    return household.belongings ? *household.belongings : none;
}

std::vector<Belonging> Brain::borrowed(const core::Uuid& by) const {
    std::vector<Belonging> lent;
    std::ranges::copy_if(belongings(), std::back_inserter(lent),
                         [&](const Belonging& b) { return b.loan && b.loan->borrower == by; });
    return lent;
}

bool Brain::isOnScreen(const core::Uuid& pet) const {
    const Pet* found = household.pet(pet);
    return found != nullptr && found->status.is<petstatus::Out>() && !isOnStool(pet);
}

std::optional<Belonging> Brain::itemToLend(const core::Uuid&, const core::Uuid&) const {
    return std::nullopt;
}

BrainEvents Brain::startLoanReport() {
    return {};
}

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
