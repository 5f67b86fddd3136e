/*
 * Moves overdue loans forward in two steps: the owner complains, and after a delay the matter is
 * reported. lateLoanTick tries the complaint first and the report only if no complaint came of it.
 * A report either opens a card for the user or lets ownerDecidesLoan choose and passes the choice
 * to answerLoan. The time stamps and the report count on the loan itself record how far it has
 * come, so a step is not repeated on the next tick.
 */
#include "brain/belongings/Belongings.hpp"

#include "brain/belongings/BelongingsCommon.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <span>
#include <string_view>

namespace kobble::brain::belongings {

namespace {

// Used to look up the card's definition; closeLoanCard in LoanEnds.cpp searches for a running card
// by the same text.
constexpr std::string_view reportType = "loan.report";
// A pet can have traits from both lists and then counts as firm and soft at once.
constexpr std::string_view firmTraits[] = {"proud", "judgy", "competitive", "holdsGrudges", "dramatic"};
constexpr std::string_view softTraits[] = {"friendly", "peacemaker", "chill", "loyal", "shy"};

bool hasAny(const Pet& pet, std::span<const std::string_view> traits) {
    return std::ranges::any_of(traits, [&](std::string_view trait) { return pet.has(trait); });
}

// The first belonging, in list order, whose loan is ready for this step and whose owner watches.
std::optional<std::size_t> firstLoanWhere(const Brain& brain, auto ready) {
    const auto& things = all(brain);
    for (std::size_t i = 0; i < things.size(); ++i) {
        const content::Belonging& thing = things[i];
        // The owner has to be on screen, but the borrower only has to exist. An index is returned
        // so that the caller can reach the entry in the list it may change.
        if (thing.loan && ready(*thing.loan) && brain.isOnScreen(thing.owner) &&
            brain.household.pet(thing.loan->borrower) != nullptr)
            return i;
    }
    return std::nullopt;
}

std::string nameOf(const Brain& brain, const core::Uuid& pet) {
    const Pet* found = brain.household.pet(pet);
    return found ? found->name : std::string{};
}

// Needs a thing that is on loan, since the borrower is read without a check. The "belonging"
// parameter is what closeLoanCard later finds the card by. "officer" asks for more than "judge":
// the owner may file and the borrower is on screen too.
SurpriseInstance loanCard(Brain& brain, const content::SurpriseDefinition& definition,
                          const content::Belonging& thing, const content::BelongingDefinition& item,
                          bool mayFile) {
    const core::Uuid& owner = thing.owner;
    const core::Uuid& borrower = thing.loan->borrower;
    // The card's parameters are strings, so the flags travel as words.
    const auto yesNo = [](bool yes) { return std::string(yes ? "yes" : "no"); };
    return SurpriseInstance{.id = brain.newID(),
                            .type = definition.id,
                            .tag = definition.tag,
                            .roles = {{"a", owner}, {"b", borrower}},
                            .startedAt = brain.now(),
                            .duration = definition.duration,
                            .params = {{"belonging", thing.id.text()},
                                       {"item", item.name},
                                       {"hours", std::to_string(thing.loan->hoursOut(brain.now()))},
                                       {"a", detail::petRef(owner)},
                                       {"b", detail::petRef(borrower)},
                                       {"other", detail::petRef(borrower)},
                                       {"ownerName", nameOf(brain, owner)},
                                       {"borrowerName", nameOf(brain, borrower)},
                                       {"officer", yesNo(mayFile && brain.isOnScreen(borrower))},
                                       {"judge", yesNo(mayFile)}}};
}

} // namespace

BrainEvents complainAboutLateLoan(Brain& brain) {
    const core::Date now = brain.now();
    // One complaint per lateness: a loan with a stamp is passed over until extend() clears it.
    const auto index = firstLoanWhere(
        brain, [&](const content::Loan& loan) { return loan.isOverdue(now) && !loan.complainedAt; });
    if (!index) return {};
    content::Belonging& thing = (*brain.household.belongings)[*index];
    const content::BelongingDefinition* item = detail::definitionOf(brain, thing);
    if (item == nullptr) return {};
    // Keeps the next tick from complaining again and starts the delay that startLoanReport
    // measures.
    thing.loan->complainedAt = now;
    const core::Uuid owner = thing.owner;
    const core::Uuid borrower = thing.loan->borrower;

    BrainEvents events{event::LoanComplaint{owner, borrower, thing.item},
                       BrainEvent::speak(owner, "loan.complain", detail::about(borrower, *item)),
                       BrainEvent::emote(owner, Mood::angry)};
    detail::append(events, brain.grievance(owner, borrower, -1.5));
    detail::rememberBorrow(brain, events, owner, borrower, *item, "Still waiting for my {item} from {other}.",
                           0.35);
    return events;
}

BrainEvents startLoanReport(Brain& brain) {
    const content::SurpriseDefinition* card = brain.content->surprises.surprise(reportType);
    if (card == nullptr) return {};
    const core::Date now = brain.now();
    // Four conditions: a complaint was made, no report is standing, the limit of reports is not
    // reached, and at least reportDelay has passed since the complaint.
    const auto index = firstLoanWhere(brain, [&](const content::Loan& loan) {
        return loan.complainedAt && !loan.reportedAt && loan.reports < maxReports &&
               now.since(*loan.complainedAt) >= reportDelay;
    });
    if (!index) return {};
    content::Belonging& thing = (*brain.household.belongings)[*index];
    const content::BelongingDefinition* item = detail::definitionOf(brain, thing);
    if (item == nullptr) return {};
    thing.loan->reportedAt = now;
    // extend() clears the two time stamps but not this count, so maxReports limits a loan across
    // all its extensions.
    thing.loan->reports += 1;
    // Copied because answerLoan can end the loan, after which thing.loan is empty and the borrower
    // could no longer be read from it.
    const core::Uuid id = thing.id, owner = thing.owner, borrower = thing.loan->borrower;
    const bool mayFile = justice::canFile(brain, owner, borrower);

    // With the user in charge, the card is the whole step and the loan waits for an answer.
    // Otherwise the owner's choice is made and carried out within this call.
    if (justice::asksUser(brain)) return surprises::begin(brain, loanCard(brain, *card, thing, *item, mayFile));

    // Calling the officer without the user also requires that no other surprise is running.
    const bool officer = mayFile && brain.isOnScreen(borrower) && brain.activeSurprises.empty();
    LoanChoice choice = ownerDecidesLoan(brain, owner, borrower, officer);
    if (choice == LoanChoice::decide) choice = LoanChoice::askBack;
    BrainEvents events = answerLoan(brain, id, choice);
    // An answer that came to nothing (no case could be opened) still settles the loan.
    if (events.empty()) events = answerLoan(brain, id, LoanChoice::askBack);
    return events;
}

// Does at most one step for one loan per tick. A complaint about one thing therefore puts off a
// report about another until a later tick.
BrainEvents lateLoanTick(Brain& brain) {
    if (std::ranges::none_of(all(brain), &content::Belonging::isOut)) return {};
    BrainEvents events = complainAboutLateLoan(brain);
    if (events.empty()) events = startLoanReport(brain);
    return events;
}

// Draws among weights that need not add up to 1. A firm owner who is not soft, with an officer
// possible, has 0.55, 0.15, 0.08 and 0.35, together 1.13. Letting go becomes likelier only for a
// soft owner whose affinity for the borrower is above 30.
LoanChoice ownerDecidesLoan(Brain& brain, const core::Uuid& owner, const core::Uuid& borrower,
                            bool officerPossible) {
    const Pet* pet = brain.household.pet(owner);
    if (pet == nullptr) return LoanChoice::askBack;
    const bool firm = hasAny(*pet, firmTraits);
    const bool soft = hasAny(*pet, softTraits);
    std::vector<std::pair<LoanChoice, double>> choices{
        {LoanChoice::askBack, firm ? 0.55 : 0.4},
        {LoanChoice::extend, soft ? 0.35 : 0.15},
        {LoanChoice::letGo, soft && brain.household.affinity(owner, borrower) > 30 ? 0.3 : 0.08}};
    // Left out altogether when no officer can come, so the choice cannot be drawn then.
    if (officerPossible) choices.emplace_back(LoanChoice::officer, firm ? 0.35 : 0.1);
    return brain.roll("auto.loan", [&](core::PCG32& g) { return g.weighted(choices); })
        .value_or(LoanChoice::askBack);
}

// Rewrites each running loan as 48 hours old, due after 4 of them and complained about 3 hours
// ago. With the report cleared and its count at 0, the complaint step is already behind it and the
// report step comes next.
void debugOverdueLoans(Brain& brain) {
    auto* things = detail::list(brain);
    if (things == nullptr) return;
    const core::Date now = brain.now();
    for (content::Belonging& thing : *things) {
        if (!thing.loan) continue;
        content::Loan& loan = *thing.loan;
        loan.since = now.adding(-48 * 3600.0);
        // On day 1 or 2 the subtraction would give a day below 1, so it stops at day 1.
        loan.sinceDay = std::max(1, brain.household.day - 2);
        loan.dueAt = now.adding(-44 * 3600.0);
        loan.complainedAt = now.adding(-3 * 3600.0);
        loan.reportedAt.reset();
        loan.reports = 0;
    }
}

} // namespace kobble::brain::belongings
