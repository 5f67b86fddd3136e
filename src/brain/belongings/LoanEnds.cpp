/*
 * Carries out the ways a loan can end or go on. answerLoan checks the loan, closes its card and
 * has an Answer apply the chosen reaction, or hands the matter to justice::loanCase. endLoan
 * clears the loan and reports it; lateReturn, the away check and two of the answers go through it.
 * Feelings and memories are added by the callers, since endLoan itself adds none.
 */
#include "brain/belongings/Belongings.hpp"

#include "brain/belongings/BelongingsCommon.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::brain::belongings {

namespace {

constexpr double extension = 86400; // seconds one `extend` adds

// Closes the loan card that shows this belonging, if one is running.
BrainEvents closeLoanCard(Brain& brain, const core::Uuid& belonging, LoanChoice choice) {
    // Card parameters are strings, so the id is compared in its text form.
    const std::string id = belonging.text();
    const auto card = std::ranges::find_if(brain.activeSurprises, [&](const auto& entry) {
        const SurpriseInstance& surprise = entry.second;
        const auto named = surprise.params.find("belonging");
        return surprise.type == "loan.report" && named != surprise.params.end() && named->second == id;
    });
    if (card == brain.activeSurprises.end()) return {};
    // Copied before the erase, which invalidates the iterator.
    const core::Uuid surprise = card->first;
    brain.activeSurprises.erase(card);
    return {event::SurpriseResolved{surprise, std::string(core::enumId(choice))}};
}

// Holds one answer while it is applied. Owner and borrower are copies, because endLoan clears the
// loan and letGo changes the owner, and both pets are still needed afterwards. `index` must keep
// pointing at the same entry throughout.
struct Answer {
    Brain& brain;
    std::size_t index;
    const content::BelongingDefinition& thing;
    core::Uuid owner;
    core::Uuid borrower;
    BrainEvents events;

    void add(BrainEvents more) { detail::append(events, std::move(more)); }
    // The other party is worked out from `pet`, so callers name only the one who remembers.
    void remember(const core::Uuid& pet, std::string templateText, double salience) {
        detail::rememberBorrow(brain, events, pet, pet == owner ? borrower : owner, thing,
                               std::move(templateText), salience);
    }
    void say(const core::Uuid& pet, std::string key) {
        events.push_back(
            BrainEvent::speak(pet, std::move(key), detail::about(pet == owner ? borrower : owner, thing)));
    }

    // The owner warms to the borrower by 2, while the borrower holds the demand against the owner.
    void askBack() {
        add(endLoan(brain, index, LoanEnd::askedBack));
        add(brain.changeAffinity(owner, borrower, 2));
        add(brain.grievance(borrower, owner, -2));
        remember(owner, "Got my {item} back from {other}.", 0.3);
        remember(borrower, "Had to give {other}'s {item} back.", 0.3);
        say(borrower, "loan.back");
        say(owner, "loan.relief");
    }

    // Keeps the loan and moves its due time. One that was due 44 hours ago is now due in 24 hours;
    // one due in an hour is due in 25.
    void extend() {
        content::Loan& loan = *(*brain.household.belongings)[index].loan;
        // A day from the old due time, but never before a day from now: the extension is a promise
        // of more time, so an old overdue loan must not come due again at once.
        loan.dueAt = std::max(loan.dueAt, brain.now()).adding(extension);
        // With both stamps gone, the complaint and the report can come round again once the new
        // due time has passed.
        loan.complainedAt.reset();
        loan.reportedAt.reset();
        loan.extended += 1;
        add(brain.changeAffinity(borrower, owner, 3));
        add(brain.grievance(owner, borrower, -2));
        remember(borrower, "Got more time with {other}'s {item}.", 0.3);
        say(borrower, "loan.thanks");
        say(owner, "loan.grumble");
    }

    void letGo() {
        add(brain.changeAffinity(borrower, owner, 4));
        add(brain.changeAffinity(owner, borrower, 1));
        remember(owner, "Let {other} keep my {item}. It's fine.", 0.4);
        remember(borrower, "Got to keep {other}'s {item}!", 0.4);
        // A borrower who already owns maxOwned things or more cannot take another, so the loan
        // ends with the owner unchanged.
        if (belongingsOf(brain, borrower).size() >= maxOwned) {
            add(endLoan(brain, index, LoanEnd::askedBack));
        } else {
            // Ends the loan before the owner changes, because endLoan reads the owner for its
            // event and the event has to name the giver.
            add(endLoan(brain, index, LoanEnd::gift));
            (*brain.household.belongings)[index].owner = borrower;
            say(owner, "loan.gift");
        }
        say(borrower, "loan.thanks");
        // Happens in both branches: the owner sulks for a while even after giving in.
        add(simmers::fume(brain, owner, Simmer::Style::sulk, std::nullopt, 30, false));
    }
};

} // namespace

// An empty result tells the caller that nothing came of the answer. startLoanReport relies on that
// to fall back on asking the thing back.
BrainEvents answerLoan(Brain& brain, const core::Uuid& belonging, LoanChoice choice) {
    const auto index = belongingIndex(brain, belonging);
    if (!index) return {};
    const content::Belonging& lent = all(brain)[*index];
    if (!lent.loan || !lent.loan->awaitsAnswer()) return {};
    const content::BelongingDefinition* thing = detail::definitionOf(brain, lent);
    if (thing == nullptr) return {};

    // Initialisers in braces run from left to right, so the pets are copied before the card is
    // closed. The card's closing events are put in first and come before those of the answer.
    Answer answer{
        brain, *index, *thing, lent.owner, lent.loan->borrower, closeLoanCard(brain, belonging, choice)};
    switch (choice) {
    case LoanChoice::askBack:
        answer.askBack();
        break;
    case LoanChoice::extend:
        answer.extend();
        break;
    case LoanChoice::letGo:
        answer.letGo();
        break;
    case LoanChoice::officer:
        answer.add(justice::loanCase(brain, *index, CaseAnswer::officer));
        break;
    case LoanChoice::decide:
        answer.add(justice::loanCase(brain, *index, CaseAnswer::decide));
        break;
    }
    // A member of a local is not moved on return by itself, so the move is spelled out.
    return std::move(answer.events);
}

// `how` goes into the event and changes nothing else. A second call for the same index finds no
// loan and returns nothing, so an end is not reported twice.
BrainEvents endLoan(Brain& brain, std::size_t index, LoanEnd how) {
    auto* things = detail::list(brain);
    if (things == nullptr || index >= things->size() || !(*things)[index].loan) return {};
    content::Belonging& thing = (*things)[index];
    // Copied before the reset destroys the loan it is read from.
    const core::Uuid borrower = thing.loan->borrower;
    thing.loan.reset();
    return {event::LoanEnded{how, thing.owner, borrower, thing.item}, event::BelongingsChanged{}};
}

// Looks up the definition before ending the loan, so a thing without one keeps its loan instead of
// losing it with no memories made. The pets are copied first for the same reason as in endLoan.
BrainEvents lateReturn(Brain& brain, std::size_t index, LoanEnd how) {
    auto* things = detail::list(brain);
    if (things == nullptr || index >= things->size() || !(*things)[index].loan) return {};
    const content::BelongingDefinition* thing = detail::definitionOf(brain, (*things)[index]);
    if (thing == nullptr) return {};
    const core::Uuid owner = (*things)[index].owner;
    const core::Uuid borrower = (*things)[index].loan->borrower;
    BrainEvents events = endLoan(brain, index, how);
    detail::append(events, brain.grievance(owner, borrower, -1));
    detail::append(events, brain.changeAffinity(borrower, owner, 1));
    detail::rememberBorrow(brain, events, borrower, owner, *thing,
                           "Gave {other}'s {item} back. Took long enough.", 0.35);
    detail::rememberBorrow(brain, events, owner, borrower, *thing, "{other} finally gave my {item} back.",
                           0.35);
    return events;
}

// Brings back what is lent to a pet that is away or no longer in the household, without grievances
// or memories.
BrainEvents returnLoansOfAwayZida(Brain& brain) {
    const auto* things = detail::list(brain);
    if (things == nullptr) return {};
    BrainEvents events;
    // endLoan clears a field and removes no entry, so the indexes stay valid while the loop runs.
    for (std::size_t i = 0; i < things->size(); ++i) {
        const auto& loan = (*things)[i].loan;
        if (!loan) continue;
        const Pet* borrower = brain.household.pet(loan->borrower);
        if (borrower == nullptr || borrower->status.isAway())
            detail::append(events, endLoan(brain, i, LoanEnd::borrowerAway));
    }
    return events;
}

} // namespace kobble::brain::belongings
