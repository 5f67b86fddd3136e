#pragma once

#include "brain/belongings/BorrowOdds.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/reports/LoanTerms.hpp"
#include "content/household/Belonging.hpp"
#include "core/Uuid.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::content {
struct BelongingDefinition;
}

// Belongings and loans between pets: operations on the brain's state. The wardrobe is in
// Wardrobe.hpp.
namespace kobble::brain::belongings {

// A loan runs at most this many pet days from the day it began; the nightly tidy then ends it.
constexpr int maxLoanDays = 4;
// A borrower that owns this many things or more is not given a let-go loan to keep.
constexpr std::size_t maxOwned = 3;
// Seconds from the owner's complaint until the loan may be reported.
constexpr double reportDelay = 7200;
// A loan is reported at most this many times.
constexpr int maxReports = 2;
// A borrow memory this many pet days old or newer keeps a pet from asking that owner again.
constexpr int askCooldownDays = 1;

// --- what the household owns (Belongings.cpp) ---
// Every belonging of the household; none while the household never had the list.
const std::vector<content::Belonging>& all(const Brain& brain);
const content::Belonging* belonging(const Brain& brain, const core::Uuid& id);
std::optional<std::size_t> belongingIndex(const Brain& brain, const core::Uuid& id);
// What the pet owns, lent things included.
std::vector<content::Belonging> belongingsOf(const Brain& brain, const core::Uuid& owner);
// The belongings the pet has on loan now.
std::vector<content::Belonging> borrowed(const Brain& brain, const core::Uuid& by);
// Loans whose report waits for the user's answer.
std::vector<content::Belonging> openReports(const Brain& brain);
// The overdue sentence of a loan card, in the application's language.
std::string loanFact(std::string_view owner, std::string_view borrower, std::string_view item, int hours);

// --- first things and new ones (Granting.cpp) ---
// How well a thing suits a pet: 3 for its kind, times 2.5 for each trait it matches.
double fitWeight(const content::BelongingDefinition& thing, const Pet& pet);
// The catalog things the pet may get, weighted, in catalog order.
std::vector<std::pair<const content::BelongingDefinition*, double>>
freshThings(const Brain& brain, const Pet& pet, bool allowRepeat);
BrainEvents grantBelongings(Brain& brain, const core::Uuid& pet);
BrainEvents restock(Brain& brain, const core::Uuid& pet);

// --- asking to borrow (BorrowRequests.cpp); none of these draws ---
bool canAsk(const Brain& brain, const core::Uuid& borrower, const core::Uuid& owner);
std::optional<content::Belonging> itemToLend(const Brain& brain, const core::Uuid& owner,
                                             const core::Uuid& borrower);
BorrowOdds borrowOdds(const Brain& brain, const core::Uuid& owner, const core::Uuid& borrower,
                      const content::Belonging& item);
// The share of damage outcomes in which the owner gets angry rather than sad.
double angerShare(const Brain& brain, const core::Uuid& pet);
bool hasOpenGrudge(const Brain& brain, const core::Uuid& pet, const core::Uuid& about);
bool brokeSomethingRecently(const Brain& brain, const core::Uuid& borrower, const core::Uuid& owner);

// --- how a borrow went (Settling.cpp) ---
BrainEvents settleBorrow(Brain& brain, BorrowOutcome outcome, const core::Uuid& borrower,
                         const core::Uuid& owner, const std::map<std::string, std::string>& params);

// --- late loans (LateLoans.cpp) ---
BrainEvents complainAboutLateLoan(Brain& brain);
BrainEvents startLoanReport(Brain& brain);
// The owner's own answer when the pets do not ask the user; never `decide`.
LoanChoice ownerDecidesLoan(Brain& brain, const core::Uuid& owner, const core::Uuid& borrower,
                            bool officerPossible);

// --- answers and ends (LoanEnds.cpp) ---
BrainEvents answerLoan(Brain& brain, const core::Uuid& belonging, LoanChoice choice);
// Takes the loan off the belonging at `index`; nothing when it has none.
BrainEvents endLoan(Brain& brain, std::size_t index, LoanEnd how);
// Ends the loan at `index` with hard feelings on both sides.
BrainEvents lateReturn(Brain& brain, std::size_t index, LoanEnd how);

// Steps of the brain's clock (`tick`), social rhythm (`socialTick`) and night (`dayTick`).
BrainEvents returnLoansOfAwayZida(Brain& brain);
// At most one complaint or, when nobody complained, one report. The caller keeps it to the
// moments a surprise could start.
BrainEvents lateLoanTick(Brain& brain);
BrainEvents tidyBelongings(Brain& brain);

// A loan gone wrong, staged on demand by development tools: every loan is long overdue and was
// complained about hours ago.
void debugOverdueLoans(Brain& brain);

} // namespace kobble::brain::belongings
