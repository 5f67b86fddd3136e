/*
 * Turns two out pets against each other and lets it end in a fight. `firstGrudge` filters the
 * pets, has `firstGrudgePair` cast them, pushes both affinities towards the same low value, gives
 * each a memory, and then asks `forcedSurprise` for the fight. The pair and the topic are drawn
 * from the same named random stream, the pair first. Without two suitable pets it falls back to
 * `welcomeSurprise`.
 */
#include "episodes/engine/HouseholdEngine.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <array>

namespace kobble::episodes {
namespace {

constexpr std::string_view stream = "firstGrudge";
constexpr double affinityTarget = -65;
constexpr std::string_view fallbackTopic = content::LPK("the sunny spot");
constexpr std::string_view memoryTemplate = content::LK("Fell out with {other} over {topic} on the first day.");
constexpr std::string_view grudgeLine = "grudge.start";
constexpr std::string_view fightSurprise = "fight";

// How much each trait makes a pet start the first grudge.
constexpr std::array<std::pair<std::string_view, double>, 5> grudgeTraits{{
    {"holdsGrudges", 3.0},
    {"loud", 2.0},
    {"dramatic", 2.0},
    {"moody", 1.5},
    {"proud", 1.0},
}};

} // namespace

double HouseholdEngine::grudgeWeight(const brain::Pet& pet) {
    // Starting at 1 keeps a pet with none of the traits in the draw. A loud and proud pet gets 1 +
    // 2 + 1 = 4, four times the weight of a plain one.
    double weight = 1;
    for (const auto& [trait, extra] : grudgeTraits)
        if (pet.has(trait)) weight += extra;
    return weight;
}

std::pair<core::Uuid, core::Uuid> HouseholdEngine::firstGrudgePair(const std::vector<brain::Pet>& eligible) {
    std::vector<std::pair<core::Uuid, double>> weights;
    for (const brain::Pet& pet : eligible)
        weights.emplace_back(pet.id, grudgeWeight(pet));
    // `eligible` must hold two different pets: its first entry is the fallback when the draw gives
    // none, and `b` below is dereferenced without a check.
    const core::Uuid a =
        brain.roll(stream, [&](core::PCG32& generator) { return generator.weighted(weights); })
            .value_or(eligible[0].id);
    // A pet without a relationship counts as 0, so it is chosen over a liked pet but not over a
    // disliked one. On a tie the earlier pet stays, because the comparison is strict.
    const auto affinityTo = [&](const brain::Pet& other) {
        const brain::Relationship* bond = brain.household.relationship(a, other.id);
        return bond != nullptr ? bond->affinity : 0.0;
    };
    const brain::Pet* b = nullptr;
    for (const brain::Pet& other : eligible) {
        if (other.id == a) continue;
        if (b == nullptr || affinityTo(other) < affinityTo(*b)) b = &other;
    }
    return {a, b->id};
}

EngineEvents HouseholdEngine::firstGrudge() {
    const brain::Household& household = brain.household;
    std::vector<brain::Pet> eligible = household.outZida();
    // The pet named by `comfortPetID` takes no part while the comfort drama is in its `out` state.
    if (household.comfortDrama == brain::ComfortDrama::out && household.comfortPetID)
        std::erase_if(eligible, [&](const brain::Pet& pet) { return pet.id == *household.comfortPetID; });
    // While a fight or surprise is running, the welcome surprise is refused as well, so the result
    // is then empty.
    if (eligible.size() < 2 || household.fight || !brain.activeSurprises.empty()) return welcomeSurprise();

    const auto [a, b] = firstGrudgePair(eligible);
    const std::vector<std::string> topics = brain.content->beats.topics.value_or(std::vector<std::string>{});
    const std::string topic =
        brain.roll(stream, [&](core::PCG32& generator) { return generator.pick(topics); })
            .value_or(std::string(fallbackTopic));

    brain::BrainEvents kept;
    const auto keep = [&](brain::BrainEvents more) { kept.insert(kept.end(), more.begin(), more.end()); };
    // `changeAffinity` is given a difference, not a target: from 20 it is -85, and without a
    // relationship -65. Both directions are set, as each pet has its own view of the other.
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        const brain::Relationship* bond = brain.household.relationship(x, y);
        const double current = bond != nullptr ? bond->affinity : 0.0;
        keep(brain.changeAffinity(x, y, affinityTarget - current, topic));
    }
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        auto memory =
            brain.remember(x, brain::MemoryKind::beef, {x, y}, std::string(memoryTemplate),
                           {{"other", brain::Memory::petParam(y)}, {"topic", topic}}, std::nullopt, true);
        // `remember` may return nothing, and then no event is reported for that pet.
        if (memory) kept.push_back(brain::BrainEvent::memoryAdded(std::move(*memory)));
    }
    kept.push_back(brain::BrainEvent::speak(a, std::string(grudgeLine)));

    EngineEvents events = wrap(kept);
    // Comes last, so the events that explain the quarrel precede the fight. If the fight is
    // refused, the grudge still stands and its events are returned.
    const EngineEvents fight = forcedSurprise(std::string(fightSurprise), {{"a", a}, {"b", b}});
    events.insert(events.end(), fight.begin(), fight.end());
    return events;
}

} // namespace kobble::episodes
