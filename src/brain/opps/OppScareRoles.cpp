// Who does what while an opp chases a pet: the brave shield it, one rallies, friends comfort, one
// phones the police, a couple film, the timid freeze and the rest look on. Every score gets a
// little jitter so that equal households do not always play equal scares; the draws come from the
// caller's generator in a fixed order.
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"

#include <algorithm>
#include <ranges>
#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace kobble::brain::opps {
namespace {

using Bonus = std::pair<std::string_view, double>;
// Amounts add up: a loud and loyal pet gets 2.2.
constexpr std::array<Bonus, 4> rallyBonus{{{"loud", 1.2}, {"loyal", 1.0}, {"proud", 0.4}, {"dramatic", 0.5}}};
constexpr std::array<Bonus, 4> comfortBonus{{{"friendly", 1.2}, {"peacemaker", 1.5}, {"chill", 0.6}, {"loyal", 0.4}}};
// Below this feeling for the victim, a pet's shield and comfort scores are cut to a fifth.
constexpr double dislike = -15;
constexpr double leastShield = 1.0;
constexpr double leastComfort = 0.8;
constexpr double mostCall = 0.85;

bool brave(const Pet& pet) { return pet.hasAny({"loyal", "proud", "competitive", "loud"}); }
// A pet can be brave and timid at once; the timid side then cuts its shield score and bars it from
// rallying.
bool timid(const Pet& pet) { return pet.hasAny({"shy", "anxious", "sleepy"}); }

double bonus(const Pet& pet, const auto& table) {
    double sum = 0;
    for (const auto& [trait, amount] : table)
        if (pet.has(trait)) sum += amount;
    return sum;
}

// The chance that the police come once a call is made.
double helpChance(ChaosLevel chaos) {
    switch (chaos) {
    case ChaosLevel::chill: return 0.4;
    case ChaosLevel::normal: return 0.5;
    case ChaosLevel::unhinged: return 0.6;
    }
    return 0.5;
}

struct Scoring {
    const Brain& brain;
    const core::Uuid& victim;
    // The pet's feeling for the victim, not the reverse; no relationship counts as 0.
    double affinity(const Pet& pet) const {
        const Relationship* bond = brain.household.relationship(pet.id, victim);
        return bond ? bond->affinity : 0;
    }
};

// The best `most` of the scored pets that reach `least`, highest first; ties keep their order.
std::vector<const Pet*> best(std::vector<std::pair<const Pet*, double>> scored, double least, std::size_t most) {
    std::erase_if(scored, [&](const auto& entry) { return entry.second < least; });
    std::ranges::stable_sort(scored, std::greater{}, &std::pair<const Pet*, double>::second);
    std::vector<const Pet*> chosen;
    for (const auto& entry : scored | std::views::take(most)) chosen.push_back(entry.first);
    return chosen;
}

// Tracks who does what. It holds pointers to the household's pets, so the pet list must not change
// while it lives. Candidates keep household order, which is also the order of the finished plan.
class Roles {
public:
    explicit Roles(std::vector<const Pet*> candidates) : candidates_(std::move(candidates)) {}
    void give(const Pet& pet, OppRole role, std::optional<FilmStyle> film = std::nullopt) {
        // A second role replaces the first, so a pet never holds two.
        plans_[pet.id] = OppRolePlan{.pet = pet.id, .role = role, .film = film};
    }
    bool has(const Pet& pet) const { return plans_.contains(pet.id); }
    std::vector<const Pet*> free() const {
        std::vector<const Pet*> pets;
        for (const Pet* pet : candidates_)
            if (!has(*pet)) pets.push_back(pet);
        return pets;
    }
    const std::vector<const Pet*>& candidates() const { return candidates_; }
    std::vector<OppRolePlan> inOrder() const {
        std::vector<OppRolePlan> plans;
        // `at` throws for a candidate without a role, so this may run only after the leftover pets
        // have been given theirs.
        for (const Pet* pet : candidates_) plans.push_back(plans_.at(pet->id));
        return plans;
    }

private:
    std::vector<const Pet*> candidates_;
    std::map<core::Uuid, OppRolePlan> plans_;
};

void shields(const Brain& brain, const Scoring& scoring, Roles& roles, core::PCG32& rng) {
    const auto crew = group::crew(brain, scoring.victim);
    std::vector<std::pair<const Pet*, double>> scored;
    for (const Pet* pet : roles.candidates()) {
        const double a = scoring.affinity(*pet);
        // A pet that is not brave needs the victim's crew: 0.3 + 0.8 = 1.1 reaches `leastShield`,
        // while 0.3 with the largest jitter stays near 0.6.
        double s = brave(*pet) ? 1.5 + std::max(a, 0.0) / 40 : 0.3;
        if (crew && contains(crew->members, pet->id)) s += 0.8;
        if (timid(*pet)) s *= 0.15;
        if (a < dislike) s *= 0.2;
        // Added after the cuts, so they do not shrink it. Every candidate draws, even one with no
        // hope.
        s += rng.doubleIn(0, 0.3);
        scored.emplace_back(pet, s);
    }
    for (const Pet* pet : best(std::move(scored), leastShield, mostShields)) roles.give(*pet, OppRole::shield);
}

// Looks at all candidates, shields included. A shield chosen here becomes the rallier and its
// place is not refilled, so there can be a rallier and one shield fewer.
void rallier(Roles& roles, core::PCG32& rng) {
    const Pet* chosen = nullptr;
    double top = 0;
    for (const Pet* pet : roles.candidates()) {
        if (!brave(*pet) || timid(*pet)) continue;
        const double weight = 0.5 + bonus(*pet, rallyBonus) + rng.doubleIn(0, 0.2);
        if (!chosen || weight > top) chosen = pet, top = weight;
    }
    if (chosen) roles.give(*chosen, OppRole::rallier);
}

void comforters(const Scoring& scoring, Roles& roles, core::PCG32& rng) {
    std::vector<std::pair<const Pet*, double>> scored;
    for (const Pet* pet : roles.free()) {
        const double a = scoring.affinity(*pet);
        // A friendly pet reaches `leastComfort` by trait alone with 1.2. A chill one has 0.6 and
        // needs an affinity of 10, worth 0.2, or help from the jitter.
        double w = std::max(a, 0.0) / 50 + bonus(*pet, comfortBonus);
        if (a < dislike) w *= 0.2;
        w += rng.doubleIn(0, 0.2);
        scored.emplace_back(pet, w);
    }
    for (const Pet* pet : best(std::move(scored), leastComfort, mostComforters)) roles.give(*pet, OppRole::comforter);
}

PoliceResponse caller(const Brain& brain, const std::vector<const Pet*>& onlookers, Roles& roles, core::PCG32& rng) {
    std::vector<std::pair<const Pet*, double>> weights;
    // The extra 0.2 lets even a pet with no urge to call be drawn, but the chance below uses the
    // bare urge, so such a pet never phones.
    for (const Pet* pet : onlookers) weights.emplace_back(pet, justice::callsPolice(*pet) + 0.2);
    const auto drawn = rng.weighted(weights);
    if (!drawn) return PoliceResponse::notCalled;
    const Pet& pet = **drawn;
    const int stage = Brain::chaosLevel(brain.chaosHeat());
    // Chaos stages above 2 add a tenth each: an urge of 1 at factor 1.0 and stage 4 gives 0.55 *
    // 1.2 = 0.66.
    const double chance = std::min(oppChaosFactor(brain.household.chaos) * justice::callsPolice(pet) * 0.55 *
                                       (1 + 0.1 * std::max(stage - 2, 0)),
                                   mostCall);
    if (!rng.chance(chance)) return PoliceResponse::notCalled;
    // The role is given before the answer is drawn, so a caller whom nobody answers still counts
    // as one.
    roles.give(pet, OppRole::caller);
    return rng.chance(helpChance(brain.household.chaos)) ? PoliceResponse::helps : PoliceResponse::noAnswer;
}

void filmers(const Brain& brain, const std::vector<const Pet*>& onlookers, Roles& roles, core::PCG32& rng) {
    // An unset phone setting counts as on.
    if (!brain.household.petPhones.value_or(true)) return;
    std::size_t filming = 0;
    for (const Pet* pet : onlookers) {
        // `onlookers` was taken before the call, so the caller is still in it and must be skipped.
        if (roles.has(*pet) || filming == mostScareFilmers || !phones::canPost(brain, pet->id)) continue;
        if (!rng.chance(std::min(filmWeight(brain, *pet) * 0.4, 0.7))) continue;
        roles.give(*pet, OppRole::filmer, rng.weighted(filmStyles(*pet)));
        ++filming;
    }
}

} // namespace

OppScarePlan oppScarePlan(const Brain& brain, content::OppKind opp, const core::Uuid& victim,
                          const std::vector<core::Uuid>& among, core::PCG32& rng) {
    OppScarePlan plan{.opp = opp, .victim = victim};
    const Household& household = brain.household;
    // Returns before any draw, with no roles and no police.
    if (brain.context.blocked || brain.context.zidaHidden || !household.pet(victim)) return plan;

    std::vector<const Pet*> candidates;
    for (const Pet& pet : household.zida)
        if (contains(among, pet.id) && pet.id != victim && pet.status.is<petstatus::Out>() && !pet.isStray &&
            !brain.context.occupied.contains(pet.id))
            candidates.push_back(&pet);
    Roles roles(std::move(candidates));
    const Scoring scoring{brain, victim};

    // The order matters: the rallier may take a shield, comforters come from whoever is still
    // free, and the caller and filmers share what is left. Moving a step would also shift every
    // later draw, so the same seed would give another scare.
    shields(brain, scoring, roles, rng);
    rallier(roles, rng);
    comforters(scoring, roles, rng);
    const auto onlookers = roles.free();
    plan.police = caller(brain, onlookers, roles, rng);
    filmers(brain, onlookers, roles, rng);
    // Gives every remaining candidate a role, which inOrder relies on. `free` returns its own
    // list, so handing out roles inside the loop does not disturb it.
    for (const Pet* pet : roles.free()) roles.give(*pet, timid(*pet) ? OppRole::freezer : OppRole::glance);
    if (plan.police == PoliceResponse::helps) plan.crew = oppCrew(brain, opp, {}, rng);
    plan.roles = roles.inOrder();
    return plan;
}

} // namespace kobble::brain::opps
