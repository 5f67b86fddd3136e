/*
 * Finds which pets fought from the household's memories and lets feuding pairs make peace by
 * chance. coolOff walks over each pair of present pets once, skips those without a feud or with a
 * fight on the previous day, and draws against a chance shaped by traits and the chaos level. A
 * pair that makes up has its affinities, topics, grudges, log and memories changed in the
 * household, and the events report it.
 */
#include "brain/mind/days/Feuds.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/social/Talks.hpp"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace kobble::brain::feuds {

namespace {

constexpr double lowSideBound = -30; // a side this low speaks for the pair
constexpr double baseCoolOff = 0.1;

bool isFightLike(MemoryKind kind) {
    return kind == MemoryKind::fight || kind == MemoryKind::sprayed || kind == MemoryKind::beef ||
           kind == MemoryKind::peacemaker;
}

// A higher factor means quicker peace. The return after the switch covers a value outside the
// listed levels.
double coolOffChaosFactor(ChaosLevel chaos) {
    switch (chaos) {
    case ChaosLevel::chill:
        return 1.5;
    case ChaosLevel::normal:
        return 1.0;
    case ChaosLevel::unhinged:
        return 0.6;
    }
    return 1.0;
}

} // namespace

// Each memory adds one set with all its fighters, so copies of the same fight held by both pets
// collapse into one entry. A fight of three is stored as a set of three, which does not match a
// lookup for two of them.
FightPairs fightPairs(const Household& household, const std::function<bool(int)>& onDay) {
    FightPairs pairs;
    for (const Memory& memory : household.memories) {
        if (!isFightLike(memory.kind) || !onDay(memory.day)) continue;
        // The pet that stepped in did not fight.
        const auto first = memory.kind == MemoryKind::peacemaker && !memory.actors.empty() ? std::next(memory.actors.begin())
                                                                                         : memory.actors.begin();
        // The set drops repeated ids, so a memory that names a single pet twice is not a pair.
        std::set<core::Uuid> pets(first, memory.actors.end());
        if (pets.size() >= 2) pairs.insert(std::move(pets));
    }
    return pairs;
}

FightPairs recentFightPairs(const Household& household) {
    const int today = household.day;
    // On day 10 this accepts days 9 and 10.
    return fightPairs(household, [today](int day) { return today - day < 2; });
}

BrainEvents coolOff(Brain& brain) {
    Household& household = brain.household;
    const int today = household.day;
    // The nightly pass has already moved household.day on, so today - 1 is the day that just
    // ended.
    const FightPairs foughtYesterday = fightPairs(household, [today](int day) { return day == today - 1; });
    // A copy of the pets, so a and b below stay valid whatever happens to the household's own
    // list. Affinities are read from the household instead.
    const std::vector<Pet> present = household.presentZida();
    const auto intervenes = [&](const Pet& pet) {
        return brain.traits->multiplier(pet, &content::TraitDefinition::intervene) < 1;
    };
    // One such pet among those present is enough, and it may itself be half of the feuding pair.
    const double calm = std::ranges::any_of(present, intervenes) ? 1.5 : 1.0;
    const double chaos = coolOffChaosFactor(household.chaos);

    BrainEvents events;
    for (std::size_t i = 0; i < present.size(); ++i) {
        for (std::size_t j = i + 1; j < present.size(); ++j) {
            const Pet& a = present[i];
            const Pet& b = present[j];
            const double ab = household.affinity(a.id, b.id);
            const double ba = household.affinity(b.id, a.id);
            const double lower = std::min(ab, ba);
            // With sides of -40 and 20 the label comes from -40, not from the average of -10. With
            // -20 and 10 neither side is low enough, so the average of -5 decides.
            const RelationshipLabel feud = brain::label(lower <= lowSideBound ? lower : (ab + ba) / 2);
            if (feud != RelationshipLabel::tension && feud != RelationshipLabel::beef) continue;
            if (foughtYesterday.contains({a.id, b.id})) continue;
            // The slower drifter of the two sets the pace.
            const double drift = std::min(brain.traits->multiplier(a, &content::TraitDefinition::affinityDrift),
                                          brain.traits->multiplier(b, &content::TraitDefinition::affinityDrift));
            // A tense pair on normal chaos, with drift 1 and nobody intervening, has 0.1. A pair
            // in beef on chill, with an intervening pet, has 0.1 * 1.5 * 1.5 * 0.7 = 0.1575.
            const double chance =
                baseCoolOff * drift * calm * chaos * (feud == RelationshipLabel::beef ? 0.7 : 1.0);
            if (!brain.roll("coolOff", [&](core::PCG32& g) { return g.chance(chance); })) continue;

            for (const auto& [from, to] : {std::pair{a.id, b.id}, std::pair{b.id, a.id}}) {
                // Each direction is handled by itself. A side at -40 with volatility 2 asks for
                // 20; a side above zero asks for 0 and keeps its warmth. Zero volatility also asks
                // for 0, which avoids dividing by it.
                const double v = household.affinity(from, to);
                // The change is scaled by the pair's volatility, so ask for the unscaled step and
                // land on zero exactly.
                const double vol = brain.volatility(from, to);
                Brain::append(events, brain.changeAffinity(from, to, v <= 0 && vol > 0 ? -v / vol : 0));
                if (Relationship* r = brain.findRelationship(from, to)) {
                    // Sets the zero outright, so rounding or a volatility of 0 cannot leave a
                    // remainder.
                    if (v <= 0) r->affinity = 0;
                    r->topic.reset();
                }
            }
            talks::resolveGrudgesBetween(household, a.id, b.id);
            brain.logInteraction(InteractionRecord::Kind::makeUp, "coolOff");
            // Two memories, one owned by each pet and naming the other.
            for (const auto& [owner, other] : {std::pair{a.id, b.id}, std::pair{b.id, a.id}}) {
                Memory memory =
                    Memory::make(brain.newID(), owner, today, brain.now(), MemoryKind::makeUp, {owner, other},
                                 "Called it even with {other}.", {{"other", Memory::petParam(other)}}, 0.4, false,
                                 false);
                // Stored as a copy because the event below takes the original by move.
                household.memories.push_back(memory);
                brain.prune(owner);
                events.push_back(BrainEvent::memoryAdded(std::move(memory)));
            }
        }
    }
    return events;
}

} // namespace kobble::brain::feuds
