/*
 * Builds a list of scored actions from the pet, the brain and the reported situation, then draws
 * one entry by softmax. Both `choose` overloads share `scores` and differ only in where the random
 * numbers come from. Choosing does not touch the pet's energy: the caller passes the action to
 * `spendEnergy`, and the new energy then shapes the next scores. Within `scores` the order
 * matters, because later steps rescale entries that earlier steps have added.
 */
#include "brain/mind/behavior/BehaviorPlanner.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <algorithm>
#include <array>
#include <variant>

namespace kobble::brain {

namespace {

constexpr double noticedIdle = 300;  // seconds of idle that make a nap likelier
constexpr double recentIdle = 120;   // seconds within which the comfort pet keeps close
constexpr double noChaseAffinity = 25;

double chaosFactor(ChaosLevel chaos) {
    switch (chaos) {
    case ChaosLevel::chill:
        return 0.4;
    case ChaosLevel::normal:
        return 1.0;
    case ChaosLevel::unhinged:
        return 1.7;
    }
    // Reached only by a value outside the enumerators, which then counts as normal.
    return 1.0;
}

bool hasTrait(const Pet& pet, std::initializer_list<std::string_view> ids) {
    return std::ranges::any_of(pet.traits, [&](const std::string& t) { return std::ranges::find(ids, t) != ids.end(); });
}

// Changes every entry of action A already in the list; entries added afterwards are untouched.
template <class A>
void scale(BehaviorPlanner::Scores& scores, double factor) {
    for (auto& [action, score] : scores)
        if (action.template is<A>()) score *= factor;
}

// Raises only the first entry of action A, and does nothing if none was offered.
template <class A>
void add(BehaviorPlanner::Scores& scores, double bonus) {
    const auto found = std::ranges::find_if(scores, [](const auto& entry) { return entry.first.template is<A>(); });
    if (found != scores.end()) found->second += bonus;
}

} // namespace

BehaviorPlanner::Scores BehaviorPlanner::scores(const Pet& pet, const Brain& brain, const Situation& s) const {
    const BrainContext& context = brain.context;
    const Household& household = brain.household;
    const TraitBook& traits = *brain.traits;
    const double e = pet.energy / 100;
    const bool typing = context.typing;
    const bool focus = context.focusActive;
    const bool night = s.isNight;
    // T, F and A damp movement while the user types, focuses or wants a calmer desktop, and they
    // multiply: typing during focus leaves 0.4 * 0.5 = 0.2 of a score before A.
    const double T = typing ? 0.4 : 1;
    const double F = focus ? 0.5 : 1;
    const double A = moveFactor(s.activity);

    // `others` holds every other pet out, `company` only those this pet does not avoid. Visits
    // draw on `company`, chases on `others`, so an avoided pet can still be chased.
    std::vector<core::Uuid> others;
    std::ranges::copy_if(s.outZida, std::back_inserter(others), [&](const core::Uuid& id) { return id != pet.id; });
    std::vector<core::Uuid> company;
    std::ranges::copy_if(others, std::back_inserter(company),
                         [&](const core::Uuid& id) { return !simmers::avoids(brain, pet.id, id); });

    // A trait multiplier of 1 is neutral, hence the `- 1`. With full energy, neutral traits and
    // three pets nearby, this gives 0.6 + 0.45 - 0.24 = 0.81 before damping; a crowd can push it
    // below zero.
    Scores out;
    out.emplace_back(action::Wander{},
                     (0.6 * e + 0.45 + 0.6 * (traits.multiplier(pet, &content::TraitDefinition::explore) - 1) -
                      0.08 * s.nearbyCount) *
                         T * F * A);

    if (!company.empty()) {
        const core::Uuid* best = nullptr;
        double bestAffinity = 0;
        for (const core::Uuid& id : company) {
            const double affinity = household.affinity(pet.id, id);
            // The strict comparison lets the earlier pet win a tie, so household order decides.
            // The null test accepts the first pet even when its affinity is negative.
            if (best == nullptr || affinity > bestAffinity) {
                best = &id;
                bestAffinity = affinity;
            }
        }
        const double friendly = hasTrait(pet, {"friendly"}) ? 0.2 : 0;
        out.emplace_back(action::Visit{*best}, (bestAffinity / 100 * 0.7 + 0.25 + friendly) * T * F * A);
    }

    // At energy 20 with a neutral trait this is 0.8 * 1.1 + 0.1 = 0.98. Typing and focus do not
    // damp naps.
    double nap = (1 - e) * 1.1 + 0.1 + 0.6 * (traits.multiplier(pet, &content::TraitDefinition::nap) - 1);
    // True for an ordinary pet at night and for a night owl by day, so each gets the bonus in its
    // own sleeping time.
    if (pet.hasLearned(LearnedID::nightOwl) != night) nap += 0.45;
    if (context.userIdleSeconds > noticedIdle) nap += 0.4;
    if (context.lowBattery) nap += 0.5;
    if (simmers::isApart(brain, pet.id)) {
        nap += 0.35;
        // Wander must already be in the list here. On a gentle day the later factor applies as
        // well, leaving 0.5 * 0.6 = 0.3 of it.
        scale<action::Wander>(out, 0.5);
    }
    out.emplace_back(action::Nap{}, nap);
    out.emplace_back(action::Sit{}, 0.55);
    out.emplace_back(action::Groom{}, 0.4);

    if (context.pointerMovedRecently) {
        out.emplace_back(action::LookAtPointer{}, 0.5);
        // While the user types, the pet may still watch the pointer but not run after it.
        if (!typing)
            out.emplace_back(action::ChasePointer{},
                             0.6 * (traits.multiplier(pet, &content::TraitDefinition::chasePointer) - 1) + 0.15);
    }

    if (focus) {
        if (pet.hasLearned(LearnedID::lovesFocus) || pet.templateID == "tabs")
            out.emplace_back(action::SitOnWindowCorner{}, 1.2);
    } else if (!typing && s.notchNearby && !night) {
        out.emplace_back(action::SwingFromNotch{}, (hasTrait(pet, {"playful", "competitive"}) ? 0.18 : 0.06) + 0.08 * e);
    }

    // A build needs every condition at once, including the caller's `buildDue`; energy must be
    // above 40, so exactly 40 is not enough.
    if (s.builds != BuildRate::off && s.buildDue && e > 0.4 && !typing && !focus && !night)
        out.emplace_back(action::Build{},
                         ((hasTrait(pet, {"playful", "curious", "oddball"}) ? 0.13 : 0.05) + 0.05 * e) * factor(s.builds));

    if (s.windowCount >= 2 && !focus)
        out.emplace_back(action::ClaimWindow{}, hasTrait(pet, {"proud", "judgy", "competitive"}) ? 0.14 : 0.04);

    if (!typing && !focus && !night && e > 0.25 && !others.empty()) {
        const double chaos = chaosFactor(household.chaos);
        std::optional<std::pair<core::Uuid, double>> best;
        for (const core::Uuid& id : others) {
            const Pet* other = household.pet(id);
            if (other == nullptr) continue;
            const auto relation = brain.instinct(pet, *other);
            if (!relation || !relation->chases) continue;
            const double affinity = household.affinity(pet.id, id);
            if (affinity >= noChaseAffinity) continue;
            // Dislike adds up to 0.25 at affinity -100. At affinity -40, energy 80 and unhinged
            // chaos the score is (0.04 + 0.06 + 0.1) * 1.7 = 0.34.
            const double h = affinity <= 0 ? 0.06 + 0.25 * (-affinity / 100) : 0.06;
            const double score = (0.05 * e + h) * chaos;
            if (!best || score > best->second) best = std::pair{id, score};
        }
        if (best) out.emplace_back(action::InstinctChase{best->first}, best->second);
    }

    // The comfort pet itself may stay by the front window; other pets may get an extra Visit entry
    // to it, beside the one for their best friend, unless they avoid it.
    if (const Pet* comfort = comfortpet::find(brain.household); comfort != nullptr && comfort->status.is<PetStatus::Out>()) {
        if (comfort->id == pet.id) {
            if (s.staysClose && context.frontWindowExists)
                out.emplace_back(action::SitOnWindowCorner{},
                                 focus ? 1.2 : (context.userIdleSeconds < recentIdle ? 0.45 : 0.15));
        } else if (std::ranges::find(company, comfort->id) != company.end()) {
            const auto simmer = simmers::running(brain, pet.id);
            if (simmer && simmer->style != Simmer::Style::apart)
                out.emplace_back(action::Visit{comfort->id}, 1.1 * T * F * A);
            if (context.gentleDay) out.emplace_back(action::Visit{comfort->id}, 0.55 * T * A);
        }
    }

    // Runs after all Wander and Nap entries exist, since `scale` and `add` only reach what is
    // already listed.
    if (context.gentleDay) {
        scale<action::Wander>(out, 0.6);
        add<action::Nap>(out, 0.4);
    }

    if (s.tooManyOut || (s.visitorsPresent && traits.flag(pet, &content::TraitDefinition::hidesOnArrival)))
        out.emplace_back(action::GoHome{}, 0.9);
    return out;
}

// Sit is the fallback if the draw yields nothing, though Wander, Nap, Sit and Groom are offered in
// every situation.
BehaviorAction BehaviorPlanner::choose(const Pet& pet, const Brain& brain, const Situation& situation,
                                       core::PCG32& random) const {
    return random.softmax(scores(pet, brain, situation), temperature).value_or(action::Sit{});
}

BehaviorAction BehaviorPlanner::choose(const Pet& pet, Brain& brain, const Situation& situation) const {
    // Scored before the roll, so the callback only draws and does not read the brain while its
    // stream is in use.
    const Scores offered = scores(pet, brain, situation);
    return brain.roll(streamName(pet.id), [&](core::PCG32& g) { return g.softmax(offered, temperature); })
        .value_or(action::Sit{});
}

// Uses the first eight characters of the id's text; ids that agree in these share one stream.
// Changing the name changes which stream a pet draws from.
std::string BehaviorPlanner::streamName(const core::Uuid& pet) {
    return "behavior." + pet.text().substr(0, 8);
}

double BehaviorPlanner::energyChange(const BehaviorAction& action) {
    // Indexed by the action's case, in BehaviorAction's order.
    static constexpr std::array<double, 13> changes{-3, -2, 8, 1, 1, 1, -4, 2, -3, 0, -2, 0, -4};
    // These checks catch a changed number of cases or a different last case. Reordering cases in
    // the middle still compiles, so the numbers must be moved along by hand.
    static_assert(std::variant_size_v<BehaviorAction::Variant> == changes.size());
    static_assert(std::is_same_v<std::variant_alternative_t<12, BehaviorAction::Variant>, action::InstinctChase>);
    return changes[action.asVariant().index()];
}

// An unknown pet is ignored. The clamp cuts off any surplus: 98 plus 8 ends at 100, and 2 minus 4
// ends at 0.
void BehaviorPlanner::spendEnergy(Household& household, const core::Uuid& petID, const BehaviorAction& action) {
    if (const auto index = household.index(petID)) {
        Pet& pet = household.zida[*index];
        pet.energy = std::clamp(pet.energy + energyChange(action), 0.0, 100.0);
    }
}

} // namespace kobble::brain
