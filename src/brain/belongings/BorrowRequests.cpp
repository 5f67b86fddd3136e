/*
 * Decides whether one pet may ask another for a thing, which thing that would be, and how the
 * borrow is likely to go. canAsk runs the gates and calls itemToLend as one of them; borrowOdds
 * then weighs a given item, mixing both pets' traits, their affinity and the owner's memories. The
 * functions read the household through a const Brain and change nothing, so they can be called
 * repeatedly without side effects.
 */
#include "brain/belongings/Belongings.hpp"

#include "brain/belongings/BelongingsCommon.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <span>
#include <string_view>

namespace kobble::brain::belongings {

namespace {

// The amount is added to a probability, so 0.10 means ten percentage points and not a tenth more.
struct TraitShift {
    std::string_view trait;
    double by;
};

constexpr TraitShift damageShifts[] = {{"playful", 0.10},     {"loud", 0.08},    {"competitive", 0.06},
                                       {"dramatic", 0.05},    {"curious", 0.04}, {"sleepy", 0.04},
                                       {"anxious", 0.04},     {"chill", -0.05},  {"loyal", -0.06},
                                       {"peacemaker", -0.05}, {"judgy", -0.04},  {"shy", -0.04}};
constexpr TraitShift lateShifts[] = {{"sneaky", 0.12},      {"oddball", 0.08}, {"independent", 0.08},
                                     {"sleepy", 0.06},      {"playful", 0.05}, {"loyal", -0.10},
                                     {"peacemaker", -0.06}, {"anxious", -0.06}};
constexpr std::string_view angerRaising[] = {"proud", "moody",       "loud",
                                             "judgy", "competitive", "holdsGrudges"};
constexpr std::string_view angerCalming[] = {"shy", "anxious", "loyal", "dramatic", "friendly"};
constexpr double angerStep = 0.15;
// The test is strictly below, so a borrower at exactly -15 may still ask.
constexpr double lowestAskingAffinity = -15;
constexpr int brokenMemoryDays = 7;

// Sums the shifts of the traits the pet has, without a bound; borrowOdds clamps afterwards. A
// playful and loyal borrower gets 0.10 - 0.06 = 0.04 from damageShifts.
double shiftOf(const Pet& pet, std::span<const TraitShift> shifts) {
    double sum = 0;
    for (const TraitShift& shift : shifts)
        if (pet.has(shift.trait)) sum += shift.by;
    return sum;
}

// The memory belongs to `owner`, the pet who remembers, which need not be the owner of the thing.
// canAsk passes the borrower there, brokeSomethingRecently the lender.
bool isBorrowMemoryOf(const Memory& memory, const core::Uuid& owner, const core::Uuid& about) {
    return memory.kind == MemoryKind::borrow && memory.owner == owner &&
           std::ranges::find(memory.actors, about) != memory.actors.end();
}

} // namespace

bool canAsk(const Brain& brain, const core::Uuid& borrower, const core::Uuid& owner) {
    if (borrower == owner) return false;
    const Pet* asking = brain.household.pet(borrower);
    const Pet* lending = brain.household.pet(owner);
    if (asking == nullptr || lending == nullptr || asking->isStray || lending->isStray) return false;
    if (!brain.isOnScreen(borrower) || !brain.isOnScreen(owner)) return false;
    if (!borrowed(brain, borrower).empty() || !itemToLend(brain, owner, borrower)) return false;
    if (simmers::avoids(brain, borrower, owner)) return false;
    // Without a relationship record there is no dislike to hold the borrower back, so the check
    // passes.
    if (const Relationship* toward = brain.household.relationship(borrower, owner);
        toward != nullptr && toward->affinity < lowestAskingAffinity)
        return false;
    // The first day of the window counts too. A borrow memory blocks the question whichever of the
    // two was the lender, since the match looks at who remembers whom and not at the direction.
    const int since = brain.household.day - askCooldownDays;
    return std::ranges::none_of(brain.household.memories, [&](const Memory& m) {
        return isBorrowMemoryOf(m, borrower, owner) && m.day >= since;
    });
}

// Picks the thing that suits the borrower best, not the owner. The result is a copy, so it stays
// valid when the household's list changes, but it does not follow later changes either.
std::optional<content::Belonging> itemToLend(const Brain& brain, const core::Uuid& owner,
                                             const core::Uuid& borrower) {
    const Pet* asking = brain.household.pet(borrower);
    if (asking == nullptr) return std::nullopt;
    const content::Belonging* best = nullptr;
    double bestScore = 0;
    for (const content::Belonging& thing : all(brain)) {
        // A thing already out or wrecked cannot be lent, so an owner may have belongings and still
        // nothing to offer.
        if (thing.owner != owner || thing.loan || thing.condition == content::BelongingCondition::wrecked)
            continue;
        const content::BelongingDefinition* definition = detail::definitionOf(brain, thing);
        if (definition == nullptr) continue;
        // Ties keep the earlier thing.
        const double score = fitWeight(*definition, *asking);
        if (best == nullptr || score > bestScore) {
            best = &thing;
            bestScore = score;
        }
    }
    return best ? std::optional{*best} : std::nullopt;
}

BorrowOdds borrowOdds(const Brain& brain, const core::Uuid& owner, const core::Uuid& borrower,
                      const content::Belonging& item) {
    const Pet* lending = brain.household.pet(owner);
    const Pet* asking = brain.household.pet(borrower);
    const content::BelongingDefinition* definition = detail::definitionOf(brain, item);
    // Zero odds read as a certain refusal, because declined() is then 1 - 0 = 1.
    if (lending == nullptr || asking == nullptr || definition == nullptr) return {};

    const double affinity = brain.household.affinity(owner, borrower);
    // Starts from how the owner feels about the borrower: affinity 0 gives 0.45, 100 gives 0.95,
    // and -60 gives 0.15.
    double yes = 0.45 + 0.5 * affinity / 100;
    if (lending->has("friendly")) yes += 0.12;
    if (lending->has("loyal") && affinity >= 20) yes += 0.08;
    if (lending->has("peacemaker")) yes += 0.08;
    if (lending->has("chill")) yes += 0.06;
    if (lending->has("proud")) yes -= 0.12;
    if (lending->has("sneaky")) yes -= 0.05;
    if (lending->has("shy")) yes -= 0.05;
    if (lending->has("holdsGrudges") && hasOpenGrudge(brain, owner, borrower)) yes -= 0.10;
    if (item.condition == content::BelongingCondition::shiny) yes -= 0.08;
    if (item.condition == content::BelongingCondition::dented) yes += 0.05;
    // Reads the owner's memories of the borrower, hence the borrower first in the call.
    if (brokeSomethingRecently(brain, borrower, owner)) yes -= 0.25;

    // A thing of risk 1 in the hands of a playful borrower gives 0.26 + 0.10 = 0.36, or 0.42 if it
    // is already dented.
    double damaged = definition->risk * 0.26 + shiftOf(*asking, damageShifts);
    if (item.condition == content::BelongingCondition::dented) damaged += 0.06;

    double late = 0.25 + shiftOf(*asking, lateShifts);
    // Here the borrower's feeling for the owner counts, the reverse of the affinity used for
    // `yes`.
    if (const Relationship* toward = brain.household.relationship(borrower, owner);
        toward != nullptr && toward->affinity >= 50)
        late -= 0.08;

    // The clamps keep every outcome possible. `damaged` applies once the owner has lent, and
    // `late` once the thing is undamaged: yes 0.5, damaged 0.2 and late 0.25 give shares of 0.5
    // declined, 0.3 fine, 0.1 damage and 0.1 overdue.
    return BorrowOdds{.yes = std::clamp(yes, 0.05, 0.95),
                      .damaged = std::clamp(damaged, 0.05, 0.6),
                      .late = std::clamp(late, 0.05, 0.6)};
}

// Starts even and moves one step per matching trait. Proud, moody and shy give 0.5 + 0.30 - 0.15 =
// 0.65; the clamp leaves some room for the other reaction, and an unknown pet stays at 0.5.
double angerShare(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr) return 0.5;
    double share = 0.5;
    for (const std::string_view trait : angerRaising)
        if (pet->has(trait)) share += angerStep;
    for (const std::string_view trait : angerCalming)
        if (pet->has(trait)) share -= angerStep;
    return std::clamp(share, 0.1, 0.9);
}

bool hasOpenGrudge(const Brain& brain, const core::Uuid& pet, const core::Uuid& about) {
    return group::holdsOpenGrudge(brain.household, pet, about);
}

bool brokeSomethingRecently(const Brain& brain, const core::Uuid& borrower, const core::Uuid& owner) {
    // On day 10 this is day 3, and a memory from day 3 itself still counts.
    const int since = brain.household.day - brokenMemoryDays;
    return std::ranges::any_of(brain.household.memories, [&](const Memory& m) {
        // Matches the start of the template text, which covers both the sad and the angry wording
        // that damaged() in Settling.cpp gives the owner. Changing that wording there without
        // changing it here would end the match.
        return isBorrowMemoryOf(m, owner, borrower) &&
               m.templateText.starts_with("{other} broke my {item}.") && m.day >= since;
    });
}

} // namespace kobble::brain::belongings
