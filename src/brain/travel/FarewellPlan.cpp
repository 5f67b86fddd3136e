// Beginning a pet's great farewell: who says goodbye, whom it tries to make peace with and how
// each attempt ends, who films and the seed of the scene's lines, all rolled once and stored.
#include "brain/travel/Travel.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "brain/travel/FarewellLimits.hpp"
#include "brain/travel/TravelEvents.hpp"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

namespace kobble::brain::travel {
namespace {

bool atHome(const Pet& pet) { return pet.status.is<PetStatus::Home>() || pet.status.is<PetStatus::Out>(); }

double affinity(const Household& household, const core::Uuid& from, const core::Uuid& to) {
    const Relationship* relationship = household.relationship(from, to);
    return relationship != nullptr ? relationship->affinity : 0;
}

// Looks at the pet's feeling for the leaver, not the reverse: affinity 25 or more, or a crush, is
// enough, and so is sharing the leaver's crew at any affinity.
bool isFriendOf(const Brain& brain, const Pet& pet, const Pet& leaver) {
    const Relationship* toLeaver = brain.household.relationship(pet.id, leaver.id);
    if (toLeaver != nullptr && (toLeaver->affinity >= 25 || toLeaver->crush)) return true;
    const auto crew = group::crew(brain, leaver.id);
    return crew && std::ranges::find(crew->members, pet.id) != crew->members.end();
}

// The label decides first; without a grudge label, an affinity of -20 or lower towards the leaver
// still makes a foe.
bool isFoeOf(const Brain& brain, const Pet& pet, const Pet& leaver) {
    const RelationshipLabel label = brain.label(pet.id, leaver.id);
    if (label == RelationshipLabel::tension || label == RelationshipLabel::beef) return true;
    const Relationship* toLeaver = brain.household.relationship(pet.id, leaver.id);
    return toLeaver != nullptr && toLeaver->affinity <= -20;
}

std::vector<core::Uuid> ids(const std::vector<const Pet*>& pets, std::size_t most) {
    std::vector<core::Uuid> chosen;
    for (const Pet* pet : pets | std::views::take(most)) chosen.push_back(pet->id);
    return chosen;
}

// One foe the leaver may approach. Candidates and plan attempts share their index, which
// mixOutcomes depends on, and `foe` points into the household's pets, so that list must not change
// while candidates are in use.
struct Candidate {
    const Pet* foe;
    double peace;
    // A refusal from such a pet is rolled as `lastDig` instead of `turnAway`.
    bool snippy;
};

// How readily a pet takes its phone out to film, as the onlookers of trouble do.
double filmWeight(const Brain& brain, const Pet& pet) {
    static constexpr std::array<std::pair<std::string_view, double>, 11> factors{{{"loud", 1.5},
                                                                                 {"dramatic", 1.5},
                                                                                 {"playful", 1.2},
                                                                                 {"friendly", 1.15},
                                                                                 {"proud", 1.25},
                                                                                 {"jealous", 1.1},
                                                                                 {"shy", 0.25},
                                                                                 {"sleepy", 0.3},
                                                                                 {"peacemaker", 0.6},
                                                                                 {"chill", 0.8},
                                                                                 {"anxious", 0.5}}};
    // Factors multiply, so opposite traits offset each other: loud and shy give 0.9 * 1.5 * 0.25 =
    // 0.3375 before the chaos level is applied.
    double weight = 0.9;
    for (const auto& [trait, factor] : factors)
        if (pet.has(trait)) weight *= factor;
    return weight * (1 + 0.2 * brain.chaosLevel());
}

std::vector<std::pair<core::Uuid, double>> filmerCandidates(const Brain& brain, const std::vector<const Pet*>& home) {
    if (brain.household.petPhones == false) return {};
    const std::vector<Pet> free = justice::freeOutZida(brain);
    std::vector<std::pair<core::Uuid, double>> candidates;
    for (const Pet* pet : home) {
        const bool isFree = std::ranges::any_of(free, [&](const Pet& p) { return p.id == pet->id; });
        // Strays do not film. The added 0.1 lifts small weights the most in proportion, which
        // narrows the gap between eager and reluctant pets.
        if (isFree && !pet->isStray) candidates.emplace_back(pet->id, filmWeight(brain, *pet) + 0.1);
    }
    return candidates;
}

// Two or more attempts never all end alike: the least willing of all-hugs turns away, and the most
// willing of all-refusals hugs after all.
void mixOutcomes(std::vector<FarewellTruceAttempt>& attempts, const std::vector<Candidate>& candidates) {
    if (attempts.size() < 2) return;
    const auto hugs = std::ranges::count_if(attempts, [](const auto& a) { return madePeace(a.outcome); });
    // Returns an index into `candidates` that is used on `attempts`, so both must be in the same
    // order. The strict comparisons passed in keep the earlier of two equals.
    const auto pickBy = [&](auto better) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < candidates.size(); ++i)
            if (better(candidates[i].peace, candidates[best].peace)) best = i;
        return best;
    };
    // With chances 0.6, 0.3 and 0.45 and three hugs, the second pet turns away; with three
    // refusals, the first one hugs.
    if (hugs == std::ssize(attempts))
        attempts[pickBy(std::less<>{})].outcome = FarewellTruceOutcome::turnAway;
    else if (hugs == 0)
        attempts[pickBy(std::greater<>{})].outcome = FarewellTruceOutcome::hug;
}

} // namespace

// Starts from 0.45, or 0.65 for a peacemaker, and adds or subtracts for traits, beef and
// unresolved grudges. A proud grudge holder in beef gets 0.45 - 0.25 - 0.1 - 0.15 = -0.05, which
// the clamp lifts to 0.05, so neither answer is ever certain.
double peaceChance(const Brain& brain, const Pet& foe, const core::Uuid& leaver) {
    double p = foe.has("peacemaker") ? 0.65 : 0.45;
    if (foe.has("friendly")) p += 0.15;
    if (foe.has("chill")) p += 0.1;
    if (foe.has("holdsGrudges")) p -= 0.25;
    if (foe.has("proud")) p -= 0.1;
    if (brain.label(foe.id, leaver) == RelationshipLabel::beef) p -= 0.15;
    for (const Memory& memory : brain.household.memories)
        if (memory.owner == foe.id && memory.isGrudge && !memory.resolved &&
            std::ranges::find(memory.actors, leaver) != memory.actors.end())
            p -= 0.1;
    return std::clamp(p, 0.05, 0.9);
}

// Chooses friends, then foes, from the pets at home, works out the peace chances and film weights,
// and leaves the plan's random draws to one roll at the end. It returns the plan without storing
// it; beginGreatFarewell does that.
GreatFarewellPlan rollFarewellPlan(Brain& brain, const Pet& leaver) {
    const Household& household = brain.household;
    std::vector<const Pet*> home;
    for (const Pet& pet : household.zida)
        if (pet.id != leaver.id && atHome(pet)) home.push_back(&pet);

    std::vector<const Pet*> friends;
    std::ranges::copy_if(home, std::back_inserter(friends), [&](const Pet* p) { return isFriendOf(brain, *p, leaver); });
    // Warmest feeling for the leaver first. Equal affinities fall back to the id text, so the
    // choice does not hang on the order of the household's list.
    std::ranges::stable_sort(friends, [&](const Pet* a, const Pet* b) {
        const double x = affinity(household, a->id, leaver.id);
        const double y = affinity(household, b->id, leaver.id);
        return x != y ? x > y : a->id.text() > b->id.text();
    });
    GreatFarewellPlan plan{.friends = ids(friends, mostFarewellFriends)};

    std::vector<const Pet*> foes;
    // Compared with the trimmed plan, so a friend past the fifth can still enter as a foe.
    std::ranges::copy_if(home, std::back_inserter(foes), [&](const Pet* p) {
        return std::ranges::find(plan.friends, p->id) == plan.friends.end() && isFoeOf(brain, *p, leaver);
    });
    // The colder of the two directions: 10 one way and -30 the other sort as -30, and the lowest
    // comes first.
    const auto edge = [&](const Pet* p) {
        return std::min(affinity(household, p->id, leaver.id), affinity(household, leaver.id, p->id));
    };
    std::ranges::stable_sort(foes, [&](const Pet* a, const Pet* b) {
        return edge(a) != edge(b) ? edge(a) < edge(b) : a->id.text() < b->id.text();
    });
    plan.foes = ids(foes, mostFarewellFoes);

    std::vector<Candidate> truces;
    // Taken from the front of the same sorted list as the plan's foes, and three is fewer than
    // four, so each attempt is on a foe of the plan.
    for (const Pet* foe : foes | std::views::take(mostFarewellTruces))
        truces.push_back({foe, peaceChance(brain, *foe, leaver.id), foe->hasAny({"loud", "sneaky", "judgy"})});
    const auto filmers = filmerCandidates(brain, home);

    brain.roll("farewell", [&](core::PCG32& rng) {
        for (const Candidate& c : truces) {
            const auto outcome = rng.chance(c.peace) ? FarewellTruceOutcome::hug
                                 : c.snippy          ? FarewellTruceOutcome::lastDig
                                                     : FarewellTruceOutcome::turnAway;
            plan.attempts.push_back({c.foe->id, outcome});
        }
        mixOutcomes(plan.attempts, truces);
        // A filmer is picked by weight first and then kept with a chance of 0.6; when nobody is
        // picked, the second draw does not happen.
        if (const auto picked = rng.weighted(filmers); picked && rng.unit() < 0.6) plan.filmer = picked;
        plan.lineSeed = static_cast<int>(rng.next32() % (mostLineSeed + 1));
    });
    return plan;
}

std::optional<GreatFarewell> farewellOf(const Brain& brain, const core::Uuid& pet) {
    const auto& farewell = brain.household.farewell;
    return farewell && farewell->pet == pet ? farewell : std::nullopt;
}

BrainEvents beginGreatFarewell(Brain& brain, const core::Uuid& id) {
    // Must come first, because the next line dereferences the look-up of the pet.
    if (greatFarewellBlock(brain, id)) return {};
    const Pet leaver = *brain.household.pet(id);
    GreatFarewellPlan plan = rollFarewellPlan(brain, leaver);
    brain.household.farewell = GreatFarewell{.pet = id,
                                             .name = leaver.name,
                                             .kind = leaver.kind,
                                             .coat = leaver.coat,
                                             .outfit = leaver.outfit,
                                             .startedAt = brain.now(),
                                             .startedDay = brain.household.day,
                                             .plan = std::move(plan)};
    return {BrainEvent{event::FarewellBegan{id}}};
}

// Takes the farewell out of the household before acting on it, so a repeated report finds nothing
// and has no effect. A report on another pet leaves it in place; if the pet itself is gone, the
// farewell is cleared without events. Any outcome but `stayed` is a departure.
BrainEvents endGreatFarewell(Brain& brain, const GreatFarewellReport& report) {
    auto& under = brain.household.farewell;
    if (!under || under->pet != report.pet) return {};
    const GreatFarewell farewell = std::move(*under);
    under.reset();
    if (brain.household.pet(report.pet) == nullptr) return {};
    return report.outcome == GreatFarewellOutcome::stayed ? calledOffFarewell(brain, farewell, report)
                                                          : departed(brain, farewell, report);
}

} // namespace kobble::brain::travel
