// Who looks on when pets get into trouble, whom each backs, and what each is to do. The planner
// only reads the brain; its one effect is on the generator it is given.
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/phones/Phones.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <string_view>

namespace kobble::brain::opps {
namespace {

constexpr double gameAffinity = 20;
constexpr double crewLean = 25;
constexpr double grudgeLean = 15;
constexpr double sideLean = 12;
constexpr double orderJitter = 8;

constexpr std::array<std::pair<std::string_view, double>, 11> filmFactors{{
    {"loud", 1.5}, {"dramatic", 1.5}, {"playful", 1.2}, {"friendly", 1.15}, {"proud", 1.25}, {"jealous", 1.1},
    {"shy", 0.25}, {"sleepy", 0.3}, {"peacemaker", 0.6}, {"chill", 0.8}, {"anxious", 0.5},
}};

struct Facts {
    bool game = false;
    bool rough = false; // nobody joins or breaks up a fight, a heist or a game
    bool calmable = false;
};

std::vector<std::pair<BystanderMove, double>> moveWeights(const Brain& brain, const Pet& pet, const Facts& facts,
                                                          const std::optional<BystanderSide>& side) {
    std::vector<std::pair<BystanderMove, double>> weights;
    const double strength = side ? side->strength : 0;
    double cheer = facts.game ? 1.2 : 0.3;
    if (side) cheer = (1 + 1.5 * strength) * (pet.hasAny({"loud", "dramatic", "friendly", "playful"}) ? 1.4 : 1);
    weights.emplace_back(BystanderMove::cheer, cheer);
    if (side && !facts.rough) {
        double help = 0.3 + 1.7 * strength;
        if (pet.hasAny({"loyal", "competitive"})) help *= 1.5;
        if (pet.hasAny({"shy", "anxious", "sleepy"})) help *= 0.25;
        weights.emplace_back(BystanderMove::help, help);
    }
    if (facts.calmable && pet.hasAny({"peacemaker", "friendly", "chill", "loyal"})) {
        double stepIn = pet.has("peacemaker") ? 3.0 : pet.has("friendly") ? 1.2 : pet.has("chill") ? 0.8 : 0.5;
        if (side) stepIn *= std::max(1 - strength, 0.2);
        weights.emplace_back(BystanderMove::stepIn, stepIn);
    }
    const bool timid = pet.hasAny({"shy", "anxious"});
    weights.emplace_back(BystanderMove::duck, timid ? (facts.game ? 1.5 : 2.5) : 0.12);
    weights.emplace_back(BystanderMove::callOut, pet.hasAny({"loud", "dramatic"}) ? 1.6 : 0.1);
    const double glance = (pet.hasAny({"independent", "sleepy", "oddball"}) ? 3.0 : 0.5) + (pet.has("sleepy") ? 1 : 0);
    weights.emplace_back(BystanderMove::glance, glance);
    if (brain.household.petPhones.value_or(true) && phones::canPost(brain, pet.id))
        weights.emplace_back(BystanderMove::film, filmWeight(brain, pet));
    return weights;
}

BystanderPlan plan(const Brain& brain, const Pet& pet, const Trouble& trouble, const Facts& facts,
                   core::PCG32& rng) {
    const auto side = bystanderSide(brain, pet.id, trouble);
    const BystanderMove move = rng.weighted(moveWeights(brain, pet, facts, side)).value_or(BystanderMove::glance);
    BystanderPlan drawn{.pet = pet.id, .move = move};
    switch (move) {
    case BystanderMove::film: drawn.film = rng.weighted(filmStyles(pet)); break;
    case BystanderMove::stepIn: drawn.calms = calmChance(brain, pet.id, trouble) > rng.unit(); break;
    case BystanderMove::cheer:
    case BystanderMove::help:
        if (side) drawn.side = side->side;
        break;
    case BystanderMove::glance:
    case BystanderMove::duck:
    case BystanderMove::callOut: break;
    }
    return drawn;
}

} // namespace

void capBystanders(std::vector<BystanderPlan>& plans) {
    std::size_t active = 0, films = 0;
    bool steppedIn = false, calledOut = false;
    for (BystanderPlan& p : plans) {
        if (p.move == BystanderMove::stepIn && steppedIn) p.move = BystanderMove::cheer;
        if (p.move == BystanderMove::callOut && calledOut) p.move = BystanderMove::glance;
        if (p.move == BystanderMove::film && films >= mostFilming) p.move = BystanderMove::cheer;
        if (p.move != BystanderMove::glance && active >= mostBystanders) p.move = BystanderMove::glance;
        if (p.move != BystanderMove::glance) {
            ++active;
            films += p.move == BystanderMove::film ? 1 : 0;
            steppedIn = steppedIn || p.move == BystanderMove::stepIn;
            calledOut = calledOut || p.move == BystanderMove::callOut;
        }
        const bool sided = p.move == BystanderMove::cheer || p.move == BystanderMove::help;
        if (!sided) p.side.reset();
        if (p.move != BystanderMove::stepIn) p.calms = false;
        if (p.move != BystanderMove::film) p.film.reset();
    }
}

bool isGame(const Brain& brain, const Trouble& trouble) {
    if (trouble.kind != TroubleKind::chase) return false;
    const Relationship* bond = brain.household.relationship(trouble.victim, trouble.culprit);
    return bond != nullptr && bond->affinity >= gameAffinity;
}

std::vector<core::Uuid> bystanderCandidates(const Brain& brain, const std::vector<core::Uuid>& among,
                                            const Trouble& trouble) {
    std::vector<core::Uuid> out;
    for (const Pet& pet : brain.household.zida) {
        if (!contains(among, pet.id) || pet.id == trouble.culprit || pet.id == trouble.victim) continue;
        if (!pet.status.is<petstatus::Out>() || pet.isStray || brain.context.occupied.contains(pet.id)) continue;
        out.push_back(pet.id);
    }
    return out;
}

double bystanderLean(const Brain& brain, const core::Uuid& pet, const Trouble& trouble) {
    const Household& household = brain.household;
    double lean = household.affinity(pet, trouble.victim) - household.affinity(pet, trouble.culprit);
    if (const auto crew = group::crew(brain, pet)) {
        if (contains(crew->members, trouble.victim)) lean += crewLean;
        if (contains(crew->members, trouble.culprit)) lean -= crewLean;
    }
    if (belongings::hasOpenGrudge(brain, pet, trouble.culprit)) lean += grudgeLean;
    if (belongings::hasOpenGrudge(brain, pet, trouble.victim)) lean -= grudgeLean;
    return lean;
}

std::optional<BystanderSide> bystanderSide(const Brain& brain, const core::Uuid& pet, const Trouble& trouble) {
    const double lean = bystanderLean(brain, pet, trouble);
    if (std::abs(lean) < sideLean) return std::nullopt;
    return BystanderSide{.side = lean > 0 ? trouble.victim : trouble.culprit,
                         .strength = std::min(std::abs(lean) / fullLean, 1.0)};
}

double calmChance(const Brain& brain, const core::Uuid& petID, const Trouble& trouble) {
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr) return 0.1;
    double chance = pet->has("peacemaker") ? 0.6 : 0.35;
    if (pet->has("friendly")) chance += 0.1;
    if (pet->has("chill")) chance += 0.1;
    const Household& household = brain.household;
    chance += (household.affinity(trouble.culprit, petID) + household.affinity(trouble.victim, petID)) / 400;
    if (trouble.kind == TroubleKind::wreck) chance -= 0.15;
    for (const core::Uuid& party : {trouble.culprit, trouble.victim})
        if (belongings::hasOpenGrudge(brain, party, petID)) chance -= 0.1;
    return std::clamp(chance, 0.1, 0.85);
}

double filmWeight(const Brain& brain, const Pet& pet) {
    double weight = 0.9;
    for (const auto& [trait, factor] : filmFactors)
        if (pet.has(trait)) weight *= factor;
    return weight * (1 + 0.2 * Brain::chaosLevel(brain.chaosHeat(brain.now())));
}

std::vector<std::pair<FilmStyle, double>> filmStyles(const Pet& pet) {
    return {{FilmStyle::video, 1.0},
            {FilmStyle::photo, pet.has("shy") ? 0.8 : 0.45},
            {FilmStyle::live, pet.hasAny({"loud", "dramatic"}) ? 0.9 : 0.1}};
}

std::vector<BystanderPlan> bystanderPlans(const Brain& brain, const Trouble& trouble,
                                          const std::vector<core::Uuid>& among, core::PCG32& rng) {
    const std::vector<core::Uuid> candidates = bystanderCandidates(brain, among, trouble);
    if (candidates.empty() || brain.context.blocked || brain.context.zidaHidden) return {};
    const bool game = isGame(brain, trouble);
    const bool quarrel = trouble.kind == TroubleKind::chase || trouble.kind == TroubleKind::wreck;
    const Facts facts{.game = game, .rough = !quarrel || game, .calmable = quarrel && !game};

    std::vector<std::pair<core::Uuid, double>> scored;
    for (const core::Uuid& pet : candidates)
        scored.emplace_back(pet, std::abs(bystanderLean(brain, pet, trouble)) + orderJitter * rng.unit());
    std::ranges::stable_sort(scored, std::ranges::greater{}, &std::pair<core::Uuid, double>::second);

    std::vector<BystanderPlan> plans;
    for (const auto& [id, score] : scored)
        if (const Pet* pet = brain.household.pet(id)) plans.push_back(plan(brain, *pet, trouble, facts, rng));
    capBystanders(plans);
    return plans;
}

} // namespace kobble::brain::opps
