#include "brain/belongings/Belongings.hpp"

#include "brain/belongings/BelongingsCommon.hpp"
#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <set>

namespace kobble::brain::belongings {

namespace {

constexpr double lateReturnOdds = 0.5;
constexpr double mendOdds = 0.25;

// A household saved before pets had things gets their first ones.
BrainEvents seedBelongings(Brain& brain) {
    if (brain.household.belongings) return {};
    BrainEvents events;
    std::vector<core::Uuid> residents;
    for (const Pet& pet : brain.household.zida)
        if (!pet.isStray) residents.push_back(pet.id);
    for (const core::Uuid& pet : residents)
        detail::append(events, grantBelongings(brain, pet));
    if (!brain.household.belongings) brain.household.belongings.emplace();
    return events;
}

BrainEvents settleLoans(Brain& brain, const std::set<core::Uuid>& keepers) {
    BrainEvents events;
    auto& things = *brain.household.belongings;
    const int today = brain.household.day;
    for (std::size_t i = 0; i < things.size(); ++i) {
        if (!things[i].loan) continue;
        const content::Loan& loan = *things[i].loan;
        const Pet* borrower = keepers.contains(loan.borrower) ? brain.household.pet(loan.borrower) : nullptr;
        if (borrower == nullptr || borrower->status.isAway()) {
            detail::append(events, endLoan(brain, i, LoanEnd::borrowerAway));
        } else if (today - loan.sinceDay >= maxLoanDays) {
            BrainEvents returned = lateReturn(brain, i, LoanEnd::capped);
            // A thing the catalog no longer knows still goes home, without the memories.
            if (returned.empty()) returned = endLoan(brain, i, LoanEnd::capped);
            detail::append(events, std::move(returned));
        } else if (brain.now() >= loan.dueAt && loan.sinceDay < today &&
                   detail::unitDraw(brain, "loan") < lateReturnOdds) {
            detail::append(events, lateReturn(brain, i, LoanEnd::returnedLate));
        }
    }
    return events;
}

BrainEvents mend(Brain& brain) {
    BrainEvents events;
    for (content::Belonging& thing : *brain.household.belongings) {
        const bool mended = thing.condition == content::BelongingCondition::wrecked ||
                            (thing.condition == content::BelongingCondition::dented &&
                             detail::unitDraw(brain, "belongings.mend") < mendOdds);
        if (!mended) continue;
        thing.condition = content::BelongingCondition::fine;
        events.push_back(event::BelongingsChanged{});
    }
    return events;
}

} // namespace

BrainEvents tidyBelongings(Brain& brain) {
    BrainEvents events = seedBelongings(brain);
    std::set<core::Uuid> keepers;
    for (const Pet& pet : brain.household.zida)
        if (!pet.isStray) keepers.insert(pet.id);
    std::erase_if(*brain.household.belongings,
                  [&](const content::Belonging& thing) { return !keepers.contains(thing.owner); });
    detail::append(events, settleLoans(brain, keepers));
    detail::append(events, mend(brain));
    std::vector<core::Uuid> order;
    for (const Pet& pet : brain.household.zida)
        if (keepers.contains(pet.id)) order.push_back(pet.id);
    for (const core::Uuid& pet : order)
        if (belongingsOf(brain, pet).empty()) detail::append(events, restock(brain, pet));
    return events;
}

} // namespace kobble::brain::belongings
