#pragma once

#include "content/household/Belonging.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/reports/LoanTerms.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Belongings, the wardrobe and loans between pets: operations on the brain's state.
namespace kobble::brain::belongings {

// Every belonging of the household.
const std::vector<content::Belonging>& all(const Brain& brain);
// The belongings the pet has on loan now.
std::vector<content::Belonging> borrowed(const Brain& brain, const core::Uuid& by);
std::optional<content::Belonging> itemToLend(const Brain& brain, const core::Uuid& owner, const core::Uuid& borrower);

BrainEvents grantBelongings(Brain& brain, const core::Uuid& pet);
BrainEvents changeClothes(Brain& brain, const core::Uuid& pet);
BrainEvents matchDayKits(Brain& brain, const std::map<core::Uuid, std::string>& kits);
BrainEvents setOccasion(Brain& brain, const std::optional<std::string>& occasion);
BrainEvents answerLoan(Brain& brain, const core::Uuid& belonging, LoanChoice choice);
BrainEvents settleBorrow(Brain& brain, BorrowOutcome outcome, const core::Uuid& borrower,
                         const core::Uuid& owner, const std::map<std::string, std::string>& params);

// Steps of the brain's clock (`tick`), night (`dayTick`) and morning.
BrainEvents returnLoansOfAwayZida(Brain& brain);
BrainEvents tidyBelongings(Brain& brain);
void morningOutfits(Brain& brain);

// A loan gone wrong, staged on demand by development tools.
BrainEvents startLoanReport(Brain& brain);

} // namespace kobble::brain::belongings
