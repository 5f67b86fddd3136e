/*
 * Settles whether one pet takes over another's load. The odds start from affinity in both
 * directions, then traits, energy and bad blood adjust them, and a single roll is compared with
 * the result. The answer comes back as a flag plus the events to play; affinity has already
 * changed by then, and a yes also leaves a memory with each pet.
 */
#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain {

namespace {

constexpr double leastOdds = 0.03;
constexpr double mostOdds = 0.92;
constexpr double beefOdds = 0.05;
constexpr double tiredEnergy = 30;

} // namespace

// An unknown helper gets a flat 0, below the usual floor. Otherwise affinities of 40 from the
// helper and 20 from the asker weigh in as 35, which gives 0.21 + 0.35 = 0.56; friendly lifts that
// to 0.74.
double Brain::holdOdds(const core::Uuid& asker, const core::Uuid& helperID) const {
    const Pet* helper = household.pet(helperID);
    if (helper == nullptr) return 0;
    const double fromHelper = household.affinity(helperID, asker);
    const double fromAsker = household.affinity(asker, helperID);
    double odds = (0.75 * fromHelper + 0.25 * fromAsker) / 100 * 0.6 + 0.35;
    if (helper->has("friendly")) odds += 0.18;
    if (helper->hasAny({"loyal", "peacemaker"})) odds += 0.1;
    if (helper->hasAny({"independent", "sleepy"})) odds -= 0.12;
    if (helper->hasAny({"proud", "judgy", "moody"})) odds -= 0.1;
    if (helper->energy < tiredEnergy) odds -= 0.1;
    if (avoids(asker, helperID)) odds *= 0.25;
    // Beef caps whatever the bonuses built up, so the result then lies between 0.03 and 0.05.
    if (label(asker, helperID) == RelationshipLabel::beef) odds = std::min(odds, beefOdds);
    return std::clamp(odds, leastOdds, mostOdds);
}

std::pair<bool, BrainEvents> Brain::answerHoldRequest(const core::Uuid& asker, const core::Uuid& helper) {
    if (asker == helper || household.pet(asker) == nullptr || household.pet(helper) == nullptr) return {false, {}};
    const double odds = holdOdds(asker, helper);
    const double u = roll("hold.help", [](core::PCG32& g) { return g.unit(); });
    const Params params{{"other", Memory::petParam(asker)}};
    BrainEvents events;
    // A tie counts as a no.
    if (!(odds > u)) {
        events.push_back(BrainEvent::speak(helper, "held.help.no", params));
        append(events, changeAffinity(asker, helper, -0.5));
        return {false, std::move(events)};
    }
    events.push_back(BrainEvent::speak(helper, "held.help.yes", params));
    append(events, changeAffinity(asker, helper, 3));
    append(events, changeAffinity(helper, asker, 1.5));
    rememberInto(events, helper, MemoryKind::gift, {helper, asker}, "Held {other}'s load for a while. Friends do that.",
                 params, 0.3);
    rememberInto(events, asker, MemoryKind::gift, {asker, helper}, "{other} held my load when my arms gave out.",
                 {{"other", Memory::petParam(helper)}}, 0.35);
    return {true, std::move(events)};
}

} // namespace kobble::brain
