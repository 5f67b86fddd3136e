/*
 * Gathers the surprises that could start now and filters out casts that may not take part.
 * eligible() builds one weight lookup and one list of free pets, and the helpers here read both
 * and append to a shared list. The candidates of the other families follow, and then each
 * candidate passes through the truce, block and comfort filters. With forced set, some helpers
 * relax their conditions so that a direct request is more likely to find something.
 */
#include "brain/justice/Justice.hpp"
#include "brain/mind/days/Activity.hpp"
#include "brain/mind/days/Feuds.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <ranges>

namespace kobble::episodes {
namespace {

using Candidate = SurpriseDirector::Candidate;
using Roles = SurpriseDirector::Roles;
using Trait = content::TraitDefinition;

// Splits dislike in two: at -30 or below a pair may fight, above that and up to -8 it may stare. A
// pair at -30 fights, one at -29 stares, so the two unforced rules do not overlap.
constexpr double kFightAt = -30;
constexpr double kStareAt = -8;
constexpr double kZoomiesEnergy = 70;
constexpr int kJudgingWindows = 13;
// Inclusive and compared with the whole hour, so odd lines still come at 3:59.
constexpr int kLatestOddHour = 3;
constexpr int kNapPileHour = 13;
constexpr double kNapPileAffinity = 10;
constexpr int kRehearsalDays = 5;

// What every family reads: the free pets out, in household order, and the brain.
struct FreePets {
    const brain::Brain& brain;
    // Filled once when the struct is made, from the brain member declared above it; that order
    // must stay, as members are initialized in order of declaration. The struct keeps a reference,
    // so the brain has to outlive it.
    std::vector<brain::Pet> pets = brain::justice::freeOutZida(brain);

    double multiplier(const brain::Pet& pet, brain::TraitBook::Multiplier tunable) const {
        return brain.traits->multiplier(pet, tunable);
    }
    bool flag(const brain::Pet& pet, brain::TraitBook::Flag tunable) const { return brain.traits->flag(pet, tunable); }
    // An empty result keeps strangers apart from pets at a neutral 0: callers can skip them or
    // choose a default.
    std::optional<double> affinity(const brain::Pet& a, const brain::Pet& b) const {
        const brain::Relationship* relation = brain.household.relationship(a.id, b.id);
        return relation ? std::optional(relation->affinity) : std::nullopt;
    }
    // Every ordered pair of two different pets, the first in the outer loop.
    template <class Each>
    void pairs(Each&& each) const {
        for (const brain::Pet& a : pets)
            for (const brain::Pet& b : pets)
                if (a.id != b.id) each(a, b);
    }
};

using casting::offer;
using casting::roles;

// Collects ordered pairs with a as the instigator, so a's urge to start something counts along
// with both pets' readiness to fight.
void fight(std::vector<Candidate>& out, const FreePets& c, const SurpriseDirector::Weight& weight, bool forced) {
    const auto recent = brain::feuds::recentFightPairs(c.brain.household);
    std::vector<std::pair<Roles, double>> casts;
    c.pairs([&](const brain::Pet& a, const brain::Pet& b) {
        const auto affinity = c.affinity(a, b);
        // Strangers do not fight unprompted, and a pair in the recent set is passed over even if
        // the dislike is deep enough.
        if (!affinity || *affinity > kFightAt || recent.contains({a.id, b.id})) return;
        casts.emplace_back(roles(a, b), c.multiplier(a, &Trait::instigate) * c.multiplier(a, &Trait::fightChance) *
                                          c.multiplier(b, &Trait::fightChance));
    });
    // Falls through to the looser rule only when forced, with no regular cast and at least two
    // pets. Otherwise offer() adds the casts or, if there are none, does nothing.
    if (!casts.empty() || !forced || c.pets.size() < 2) return offer(out, "fight", std::move(casts), weight);
    // Asked for a surprise now: any two free pets may fight, the less they like each other the likelier.
    c.pairs([&](const brain::Pet& a, const brain::Pet& b) {
        // Affinity -50 gives 1.5 and 80 gives 0.2, times the instigator's multiplier; the floor of
        // 0.1 takes over above 90. Strangers count as 0 and give 1.0. Dislike and recent fights
        // are no longer required.
        const double affinity = c.affinity(a, b).value_or(0);
        casts.emplace_back(roles(a, b), std::max(0.1, 1 - affinity / 100) * c.multiplier(a, &Trait::instigate));
    });
    // A fixed weight, so a forced fight does not depend on the catalog's.
    out.push_back({.type = "fight", .weight = 1.5, .options = std::move(casts)});
}

void staredown(std::vector<Candidate>& out, const FreePets& c, const SurpriseDirector::Weight& weight, bool forced) {
    std::vector<std::pair<Roles, double>> casts;
    c.pairs([&](const brain::Pet& a, const brain::Pet& b) {
        const auto affinity = c.affinity(a, b);
        if (affinity && *affinity > kFightAt && *affinity <= kStareAt)
            casts.emplace_back(roles(a, b), c.multiplier(a, &Trait::instigate));
    });
    if (!casts.empty() || !forced || c.pets.size() < 2) return offer(out, "staredown", std::move(casts), weight);
    // The forced fallback casts the first two free pets whatever they feel, also at a fixed
    // weight.
    out.push_back({.type = "staredown", .weight = 0.8, .options = {{roles(c.pets[0], c.pets[1]), 1}}});
}

// Four kinds of trouble that ignore forced: each has its own condition, and one that finds no cast
// is dropped by offer().
void mischief(std::vector<Candidate>& out, const FreePets& c, const SurpriseDirector::Weight& weight) {
    std::vector<std::pair<Roles, double>> heists, pranks, crushes;
    for (const brain::Pet& thief : c.pets | std::views::filter([&](const auto& p) { return c.flag(p, &Trait::heist); }))
        for (const brain::Pet& victim : c.pets)
            if (victim.id != thief.id) heists.emplace_back(roles(thief, victim), victim.has("foodie") ? 2 : 1);
    const brain::BrainContext& context = c.brain.context;
    std::vector<std::pair<Roles, double>> sitters;
    // Sitting on work needs a front window to sit on and no active focus session. Any free pet may
    // do it; playful or curious pets and cats count double.
    if (context.frontWindowExists && !context.focusActive)
        for (const brain::Pet& pet : c.pets)
            sitters.emplace_back(roles(pet), pet.has("playful") || pet.has("curious") || pet.kind == core::Kind::cat ? 2 : 1);
    for (const brain::Pet& p : c.pets | std::views::filter([](const auto& p) { return p.has("playful"); }))
        for (const brain::Pet& q : c.pets)
            if (q.id != p.id) pranks.emplace_back(roles(p, q), c.multiplier(p, &Trait::prank));
    c.pairs([&](const brain::Pet& a, const brain::Pet& b) {
        const brain::Relationship* relation = c.brain.household.relationship(a.id, b.id);
        // One-sided is enough: the pet with the crush takes role a. If both have one, both casts
        // are listed.
        if (relation && relation->crush) crushes.emplace_back(roles(a, b), 1);
    });
    offer(out, "heist", std::move(heists), weight);
    offer(out, "sitsOnWork", std::move(sitters), weight);
    offer(out, "prank", std::move(pranks), weight);
    offer(out, "crush", std::move(crushes), weight);
}

void napPile(std::vector<Candidate>& out, const FreePets& c, const SurpriseDirector::Weight& weight, bool forced) {
    // Three pets are needed even when forced; being forced lifts the hour limit here and the
    // affinity limit below.
    if (c.pets.size() < 3 || (c.brain.calendar().hour(c.brain.now()) < kNapPileHour && !forced)) return;
    double sum = 0;
    int count = 0;
    c.pairs([&](const brain::Pet& a, const brain::Pet& b) {
        // Strangers add 0 but are still counted, so they pull the mean down. Three pets make six
        // ordered pairs, so the feelings must total 60 for the mean to reach 10.
        sum += c.affinity(a, b).value_or(0);
        ++count;
    });
    if (count == 0 || (sum / count < kNapPileAffinity && !forced)) return;
    std::vector<std::pair<Roles, double>> casts;
    // Each cast names a single pet in role a, likelier the stronger its nap multiplier.
    for (const brain::Pet& pet : c.pets) casts.emplace_back(roles(pet), c.multiplier(pet, &Trait::nap));
    offer(out, "napPile", std::move(casts), weight);
}

void moods(std::vector<Candidate>& out, const FreePets& c, const SurpriseDirector::Weight& weight) {
    std::vector<std::pair<Roles, double>> zoomies, judges, oddLines;
    // Strictly above the limit: energy 70 is not enough, 70.5 is.
    for (const brain::Pet& pet : c.pets)
        if (pet.energy > kZoomiesEnergy) zoomies.emplace_back(roles(pet), 1);
    if (c.brain.context.windowCount >= kJudgingWindows)
        for (const brain::Pet& pet : c.pets)
            if (std::ranges::any_of(c.brain.traits->catalog().traits,
                                    [&](const Trait& t) { return t.windowCountComment && pet.has(t.id); }))
                judges.emplace_back(roles(pet), 1);
    if (c.brain.calendar().hour(c.brain.now()) <= kLatestOddHour)
        for (const brain::Pet& pet : c.pets)
            if (c.flag(pet, &Trait::nightLines)) oddLines.emplace_back(roles(pet), 1);
    offer(out, "zoomies", std::move(zoomies), weight);
    offer(out, "judging", std::move(judges), weight);
    offer(out, "oddLine", std::move(oddLines), weight);
}

// Needs no free pets and casts none. It holds back while a pet with the rare coat is already in
// household.zida.
void rareSpawn(std::vector<Candidate>& out, const brain::Brain& brain, const SurpriseDirector::Weight& weight) {
    const brain::Household& household = brain.household;
    const bool golden = std::ranges::any_of(household.zida, [](const brain::Pet& pet) { return pet.coat == SurpriseDirector::rareCoat; });
    // The player must have shown up on at least 3 days by the 7-day count, and 3 days must have
    // passed since the last rare spawn: after day 10, day 13 is the first. The default of -100
    // lets a household without an earlier spawn pass.
    if (brain::activity::showedUpDays(household, 7) < 3 || household.day - household.lastRareSpawnDay.value_or(-100) < 3 || golden) return;
    // One cast with no roles keeps options from being empty, and the coat travels in the
    // candidate, which offer() has no way to set.
    out.push_back({.type = "rareSpawn", .weight = weight("rareSpawn"), .options = {{Roles{}, 1}}, .rareCoat = std::string(SurpriseDirector::rareCoat)});
}

void rehearsal(std::vector<Candidate>& out, const FreePets& c, const SurpriseDirector::Event& event,
               const SurpriseDirector::Weight& weight) {
    // Open through dayIndex 5; without an event or a free pet there is nothing to rehearse.
    if (!event || event->dayIndex > kRehearsalDays || c.pets.empty()) return;
    std::vector<std::pair<Roles, double>> casts;
    for (const brain::Pet& p : c.pets) {
        const std::size_t before = casts.size();
        for (const brain::Pet& other : c.pets)
            if (other.id != p.id) casts.emplace_back(roles(p, other), 1);
        // Reached when p found no partner, which happens if it is the only free pet; it then
        // rehearses alone.
        if (casts.size() == before) casts.emplace_back(roles(p), 1);
    }
    const auto& acts = event->event.rehearsals;
    if (casts.empty()) return;
    // Built by hand because the act and the event name must go along as params. The act is the
    // event's first rehearsal, or a stock phrase if it lists none.
    out.push_back({.type = "rehearsal",
                   .weight = weight("rehearsal"),
                   .options = std::move(casts),
                   .params = {{"act", acts.empty() ? content::LPK("a routine") : acts.front()}, {"event", event->shortName()}}});
}

template <class List>
void append(std::vector<Candidate>& out, List more) {
    // The list is taken by value, so its elements can be moved out without touching anything of
    // the caller's.
    out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

// Returns candidates without choosing or starting one. Their order follows the calls below, so
// moving a call changes the order callers see.
std::vector<Candidate> SurpriseDirector::eligible(const brain::Brain& brain, const Event& event, bool forced) const {
    // Answers 0 for a type the catalog lacks. offer() still adds such a candidate, so the result
    // can hold entries of weight 0. The brain is captured by reference, as are its uses below,
    // which end within this call.
    const Weight weight = [&brain](const std::string& type) {
        const content::SurpriseDefinition* definition = brain.content->surprises.surprise(type);
        return definition ? definition->weight : 0.0;
    };
    const FreePets cast{brain};
    std::vector<Candidate> found;
    fight(found, cast, weight, forced);
    staredown(found, cast, weight, forced);
    mischief(found, cast, weight);
    napPile(found, cast, weight, forced);
    moods(found, cast, weight);
    rareSpawn(found, brain, weight);
    rehearsal(found, cast, event, weight);
    append(found, SocialSurprises(brain, weight).candidates());
    if (auto giggle = GiggleSurprise(brain, weight).candidate(forced)) found.push_back(std::move(*giggle));
    append(found, BorrowSurprises(brain, weight).candidates());
    append(found, CaseSurprises(brain, weight).candidates());
    append(found, PhoneSurprises(brain, weight).candidates());
    append(found, NewsSurprises(brain, weight).candidates(forced));

    std::vector<Candidate> kept;
    // Each filter takes the candidate by value and gives back what is left, so it is moved along
    // the chain. A filter sees the casts the one before it kept, and an empty answer ends the
    // chain and drops the candidate.
    for (Candidate& candidate : found) {
        auto passed = withoutTruces(std::move(candidate), brain);
        if (passed) passed = withoutBlocks(std::move(*passed), brain);
        if (passed) passed = withoutComfort(std::move(*passed), brain);
        if (passed) kept.push_back(std::move(*passed));
    }
    return kept;
}

} // namespace kobble::episodes
