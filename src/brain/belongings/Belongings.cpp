// Belongings and the wardrobe are not built yet: the lookups read the stored belongings; every
// other operation changes nothing, answers "none" and makes no events until that feature fills
// this file.
#include "brain/belongings/Belongings.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <iterator>

namespace kobble::brain::belongings {

const std::vector<content::Belonging>& all(const Brain& brain) {
    static const std::vector<content::Belonging> none;
    return brain.household.belongings ? *brain.household.belongings : none;
}

std::vector<content::Belonging> borrowed(const Brain& brain, const core::Uuid& by) {
    std::vector<content::Belonging> lent;
    std::ranges::copy_if(all(brain), std::back_inserter(lent),
                         [&](const content::Belonging& b) { return b.loan && b.loan->borrower == by; });
    return lent;
}

std::optional<content::Belonging> itemToLend(const Brain&, const core::Uuid&, const core::Uuid&) {
    return std::nullopt;
}

BrainEvents grantBelongings(Brain&, const core::Uuid&) {
    return {};
}

BrainEvents changeClothes(Brain&, const core::Uuid&) {
    return {};
}

BrainEvents matchDayKits(Brain&, const std::map<core::Uuid, std::string>&) {
    return {};
}

BrainEvents setOccasion(Brain&, const std::optional<std::string>&) {
    return {};
}

BrainEvents answerLoan(Brain&, const core::Uuid&, LoanChoice) {
    return {};
}

BrainEvents settleBorrow(Brain&, BorrowOutcome, const core::Uuid&, const core::Uuid&,
                         const std::map<std::string, std::string>&) {
    return {};
}

BrainEvents returnLoansOfAwayZida(Brain&) {
    return {};
}

BrainEvents tidyBelongings(Brain&) {
    return {};
}

void morningOutfits(Brain&) {}

BrainEvents startLoanReport(Brain&) {
    return {};
}

} // namespace kobble::brain::belongings
