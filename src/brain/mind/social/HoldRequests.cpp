/*
 * Works out the chance that a helper accepts a load and then draws the answer. Both steps read the
 * household through the brain; answer also shifts affinity and, on a yes, stores a memory for each
 * side. The odds are computed before any affinity changes, so the outcome never feeds into its own
 * chance.
 */
#include "brain/mind/social/HoldRequests.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <algorithm>
#include <string>

namespace kobble::brain::hold {

namespace {

constexpr double leastOdds = 0.03;
constexpr double mostOdds = 0.92;
constexpr double beefOdds = 0.05;
constexpr double tiredEnergy = 30;

// Adds the memory to the answer's events, or nothing when the brain refused it.
void rememberInto(BrainEvents& events, Brain& brain, const core::Uuid& owner, const core::Uuid& other,
                  std::string templateText, double salience) {
    // The owner comes first among the actors and the other pet fills the {other} placeholder, so
    // each side's text names its partner.
    if (auto memory = brain.remember(owner, MemoryKind::gift, {owner, other}, std::move(templateText),
                                     {{"other", Memory::petParam(other)}}, salience))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
}

} // namespace

double odds(const Brain& brain, const core::Uuid& asker, const core::Uuid& helperID) {
    const Household& household = brain.household;
    const Pet* helper = household.pet(helperID);
    if (helper == nullptr) return 0;
    const double fromHelper = household.affinity(helperID, asker);
    const double fromAsker = household.affinity(asker, helperID);
    // Affinities of -50 from the helper and 10 from the asker weigh in as -35, giving -0.21 + 0.35
    // = 0.14. A tired helper drops to 0.04, avoidance cuts that to 0.01, and the clamp lifts it
    // back to 0.03.
    double odds = (0.75 * fromHelper + 0.25 * fromAsker) / 100 * 0.6 + 0.35;
    if (helper->has("friendly")) odds += 0.18;
    if (helper->hasAny({"loyal", "peacemaker"})) odds += 0.1;
    if (helper->hasAny({"independent", "sleepy"})) odds -= 0.12;
    if (helper->hasAny({"proud", "judgy", "moody"})) odds -= 0.1;
    if (helper->energy < tiredEnergy) odds -= 0.1;
    // The order matters: avoidance scales the finished sum, so it shrinks the trait bonuses too,
    // and the beef cap comes last so that nothing can raise the odds above it again.
    if (simmers::avoids(brain, asker, helperID)) odds *= 0.25;
    if (brain.label(asker, helperID) == RelationshipLabel::beef) odds = std::min(odds, beefOdds);
    return std::clamp(odds, leastOdds, mostOdds);
}

std::pair<bool, BrainEvents> answer(Brain& brain, const core::Uuid& asker, const core::Uuid& helper) {
    const Household& household = brain.household;
    // Invalid requests end here, before the roll, so they draw nothing and change no affinity.
    if (asker == helper || household.pet(asker) == nullptr || household.pet(helper) == nullptr)
        return {false, {}};
    const double chance = odds(brain, asker, helper);
    const double u = brain.roll("hold.help", [](core::PCG32& g) { return g.unit(); });
    const Brain::Params params{{"other", Memory::petParam(asker)}};
    BrainEvents events;
    if (!(chance > u)) {
        events.push_back(BrainEvent::speak(helper, "held.help.no", params));
        // A refusal cools only the asker towards the helper. A yes warms both, the asker twice as
        // much.
        Brain::append(events, brain.changeAffinity(asker, helper, -0.5));
        return {false, std::move(events)};
    }
    events.push_back(BrainEvent::speak(helper, "held.help.yes", params));
    Brain::append(events, brain.changeAffinity(asker, helper, 3));
    Brain::append(events, brain.changeAffinity(helper, asker, 1.5));
    rememberInto(events, brain, helper, asker, "Held {other}'s load for a while. Friends do that.", 0.3);
    rememberInto(events, brain, asker, helper, "{other} held my load when my arms gave out.", 0.35);
    return {true, std::move(events)};
}

} // namespace kobble::brain::hold
