/*
 * Connects loans between pets with the stage and with the text shown about them. The brain's
 * belongings are the source for both: syncBorrowed turns them into props the borrowers carry, and
 * loanFact into a sentence. answerLoan sends the user's choice back to the brain as an input.
 */
#include "app/life/LiveLife.hpp"

#include "brain/belongings/Belongings.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "stage/hooks/StageProjects.hpp"

namespace kobble::app {

// Builds the map from scratch on each call and hands it over whole, so a loan that has ended is
// simply absent from it. Before the household has started, the stage is left untouched.
void LiveLife::syncBorrowed() {
    if (!household_.started()) return;
    const brain::Brain& brain = household_.brain();
    std::map<core::Uuid, stage::BelongingProp> borrowed;
    // A pet carries one thing: the last of its loans in the list.
    for (const content::Belonging& thing : brain::belongings::all(brain)) {
        if (!thing.loan) continue;
        const content::BelongingDefinition* item = content_->belongings.item(thing.item);
        // A belonging whose item is not in the loaded content has no prop to show and is skipped.
        if (item == nullptr) continue;
        borrowed[thing.loan->borrower] = {.item = thing.item,
                                          .prop = item->prop,
                                          .how = item->how,
                                          .color = item->color,
                                          .color2 = item->color2,
                                          .condition = thing.condition,
                                          .nitro = item->nitro.value_or(false)};
    }
    stage_.projects().setBorrowed(borrowed);
}

void LiveLife::answerLoan(const core::Uuid& belonging, brain::LoanChoice choice) {
    changes_.act(brain::BrainInput{brain::input::LoanAnswer{belonging, choice}});
}

// Gives no text when the thing is not on loan, or when its item, owner or borrower can't be found.
// The time out is measured up to now, so the sentence has to be fetched again to stay current.
std::optional<std::string> LiveLife::loanFact(const content::Belonging& thing) const {
    if (!thing.loan) return std::nullopt;
    const content::BelongingDefinition* item = content_->belongings.item(thing.item);
    const brain::Household& household = household_.brain().household;
    const brain::Pet* owner = household.pet(thing.owner);
    const brain::Pet* borrower = household.pet(thing.loan->borrower);
    if (item == nullptr || owner == nullptr || borrower == nullptr) return std::nullopt;
    return brain::belongings::loanFact(owner->name, borrower->name, content::L(item->name),
                                       thing.loan->hoursOut(clock_.now()));
}

} // namespace kobble::app
