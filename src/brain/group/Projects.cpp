// Window projects and window tops: admiring, wrecking and defending a project, an owner chasing
// an intruder off, who comes to a finished project and how an owner receives a visitor.
#include "brain/group/GroupLife.hpp"

#include "brain/group/GroupCommon.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::brain::group {
namespace {

// Stored as the bond's topic and shown on the household map.
constexpr const char* kProjectTopic = content::LK("project");
constexpr double kWelcomeAbove = 25;
constexpr double kChaseOffBelow = -10;
// An owner at -12 chases a visitor off a window, yet a pet at -12 counts as a project's hater only
// with an open grudge.
constexpr double kHaterBelow = -15;
// Divides two groups: at 20 or below a pet can come as an outsider, above it as an admiring
// friend.
constexpr double kFriendAbove = 20;

double chaosBase(ChaosLevel chaos) {
    switch (chaos) {
    case ChaosLevel::chill: return 0.3;
    case ChaosLevel::normal: return 0.55;
    case ChaosLevel::unhinged: return 0.8;
    }
    // A value outside the three named cases is treated as normal.
    return 0.55;
}

// Dereferences the lookup, so the id must be a pet of the household; `crowdCandidates` filters for
// that first.
double instigates(const Brain& brain, const core::Uuid& pet) {
    return brain.traits->multiplier(*brain.household.pet(pet), &content::TraitDefinition::instigate);
}

// The builder's neighbours in a stable order, whatever order the stage listed them in.
std::vector<core::Uuid> crowdCandidates(const Brain& brain, const core::Uuid& builder,
                                        const std::vector<core::Uuid>& among) {
    std::vector<core::Uuid> candidates;
    for (const core::Uuid& id : among)
        if (id != builder && detail::isPet(brain, id)) candidates.push_back(id);
    // Sorting by text puts equal ids side by side, which `unique` needs, and fixes the order so
    // that the same `rng` state gives the same crowd.
    std::ranges::sort(candidates, {}, [](const core::Uuid& id) { return id.text(); });
    const auto [first, last] = std::ranges::unique(candidates);
    candidates.erase(first, last);
    return candidates;
}

// Tries in two stages. First the strongest hater gets one chance; if there is none or the draw
// fails, a pet with no bond or one of 20 or below may come, weighted by how much it instigates. A
// hater passed over in the first stage can still be picked in the second.
std::optional<core::Uuid> pickHater(const Brain& brain, const core::Uuid& builder,
                                    const std::vector<core::Uuid>& candidates, core::PCG32& rng) {
    const Household& household = brain.household;
    const double base = chaosBase(household.chaos);
    std::vector<std::pair<core::Uuid, double>> haters;
    for (const core::Uuid& id : candidates) {
        const double a = household.affinity(id, builder);
        const bool grudge = holdsOpenGrudge(household, id, builder);
        if (!grudge && a >= kHaterBelow) continue;
        // A grudge counts 0.3 and dislike a hundredth per point, then the trait scales the sum:
        // with a grudge, affinity -50 and multiplier 1 the weight is 0.8. A grudge holder who
        // likes the builder keeps just the 0.3.
        const double weight = ((grudge ? 0.3 : 0) + (a <= 0 ? -a / 100 : 0)) * instigates(brain, id);
        haters.emplace_back(id, weight);
    }
    std::ranges::stable_sort(haters, std::ranges::greater{}, &std::pair<core::Uuid, double>::second);
    // Chaos raises the chance and the cap keeps it below certain. On chill a weight of 0.5 gives
    // 0.2 + 0.3 + 0.3 = 0.8; on unhinged the same weight gives 1.3, cut to 0.95.
    if (!haters.empty() && rng.chance(std::min(0.4 * haters.front().second + 0.3 + base, 0.95)))
        return haters.front().first;

    std::vector<core::Uuid> outsiders;
    std::vector<double> weights;
    for (const core::Uuid& id : candidates) {
        const Relationship* r = household.relationship(id, builder);
        if (r != nullptr && r->affinity > kFriendAbove) continue;
        outsiders.push_back(id);
        weights.push_back(instigates(brain, id));
    }
    if (!outsiders.empty() && rng.chance(0.75 * base)) return weightedPick(outsiders, weights, rng);
    return std::nullopt;
}

} // namespace

// Runs one way: the memory must belong to `pet` and list `against` among its actors, so a grudge
// held by the other doesn't count.
bool holdsOpenGrudge(const Household& household, const core::Uuid& pet, const core::Uuid& against) {
    return std::ranges::any_of(household.memories, [&](const Memory& m) {
        return m.owner == pet && m.isGrudge && !m.resolved && std::ranges::find(m.actors, against) != m.actors.end();
    });
}

BrainEvents projectAdmired(Brain& brain, const core::Uuid& builder, const core::Uuid& admirer,
                           const std::string& project) {
    if (!detail::isPet(brain, builder) || !detail::isPet(brain, admirer)) return {};
    BrainEvents events = brain.changeAffinity(builder, admirer, 3, kProjectTopic);
    detail::append(events, brain.changeAffinity(admirer, builder, 3, kProjectTopic));
    brain.remember(builder, MemoryKind::project, {builder, admirer}, "{b} said my {project} was great.",
                   {{"b", Memory::petParam(admirer)}, {"project", project}}, 0.35);
    events.push_back(BrainEvent::speak(builder, "project.thanks"));
    return events;
}

BrainEvents projectWrecked(Brain& brain, const core::Uuid& builder, const core::Uuid& vandal,
                           const std::string& project) {
    if (!detail::isPet(brain, builder) || !detail::isPet(brain, vandal)) return {};
    // Lopsided: the builder loses 12 toward the vandal, who loses 2 back. The builder's memory is
    // marked as a grudge, so while it is stored and unresolved `holdsOpenGrudge` finds it, and
    // `windowWelcome` has the builder chase the vandal off whatever the affinity.
    BrainEvents events = brain.changeAffinity(builder, vandal, -12, kProjectTopic);
    detail::append(events, brain.changeAffinity(vandal, builder, -2, kProjectTopic));
    brain.remember(builder, MemoryKind::project, {builder, vandal}, "{b} knocked over my {project}.",
                   {{"b", Memory::petParam(vandal)}, {"project", project}}, 0.5, true);
    brain.remember(vandal, MemoryKind::project, {vandal, builder}, "Knocked over {b}'s {project}. Worth it.",
                   {{"b", Memory::petParam(builder)}, {"project", project}}, 0.3);
    detail::append(events, simmers::fume(brain, builder, Simmer::Style::cross, vandal, 180, false));
    return events;
}

BrainEvents projectDefended(Brain& brain, const core::Uuid& builder, const std::vector<core::Uuid>& defenders,
                            const core::Uuid& vandal, const std::string& project) {
    if (!detail::isPet(brain, builder) || !detail::isPet(brain, vandal)) return {};
    // Comes before the loop, so the vandal sulks even when no defender passes the checks below.
    BrainEvents events = simmers::fume(brain, vandal, Simmer::Style::sulk, builder, 90, false);
    for (const core::Uuid& defender : defenders) {
        if (defender == builder || defender == vandal || !detail::isPet(brain, defender)) continue;
        detail::append(events, simmers::fume(brain, defender, Simmer::Style::cross, vandal, 45, false));
        detail::append(events, brain.changeAffinity(builder, defender, 4, kProjectTopic));
        detail::append(events, brain.changeAffinity(defender, builder, 4, kProjectTopic));
        detail::append(events, brain.changeAffinity(defender, vandal, -5, kProjectTopic));
        detail::append(events, brain.changeAffinity(vandal, defender, -1, kProjectTopic));
        brain.remember(defender, MemoryKind::project, {defender, vandal, builder},
                       "{v} wrecked {b}'s {project}, so I chased them.",
                       {{"v", Memory::petParam(vandal)}, {"b", Memory::petParam(builder)}, {"project", project}}, 0.4);
    }
    return events;
}

BrainEvents windowDefended(Brain& brain, const core::Uuid& owner, const core::Uuid& intruder) {
    if (!detail::isPet(brain, owner) || !detail::isPet(brain, intruder)) return {};
    const std::string window = content::LK("window");
    BrainEvents events = brain.changeAffinity(intruder, owner, -4, window);
    detail::append(events, brain.changeAffinity(owner, intruder, -1, window));
    detail::append(events, simmers::fume(brain, intruder, Simmer::Style::sulk, owner, 45, false));
    brain.remember(intruder, MemoryKind::territory, {intruder, owner}, "{b} chased me off their window.",
                   {{"b", Memory::petParam(owner)}}, 0.3);
    return events;
}

WindowWelcome windowWelcome(const Household& household, const core::Uuid& owner, const core::Uuid& visitor) {
    // Checked first so that a grudge outweighs affinity: a visitor liked at 40 is still chased
    // off.
    if (holdsOpenGrudge(household, owner, visitor)) return WindowWelcome::chaseOff;
    const double affinity = household.affinity(owner, visitor);
    if (affinity > kWelcomeAbove) return WindowWelcome::welcome;
    if (affinity < kChaseOffBelow) return WindowWelcome::chaseOff;
    return WindowWelcome::watch;
}

std::optional<ProjectCrowd> projectCrowd(const Brain& brain, const core::Uuid& builder,
                                         const std::vector<core::Uuid>& among, core::PCG32& rng) {
    const std::vector<core::Uuid> candidates = crowdCandidates(brain, builder, among);
    if (candidates.empty()) return std::nullopt;
    // Picked before the admirers because it must be kept out of their pool; the order also fixes
    // which draws `rng` spends on what.
    ProjectCrowd crowd{.hater = pickHater(brain, builder, candidates, rng)};

    std::vector<core::Uuid> pool;
    // An empty `hater` equals no id, so the whole list passes then.
    std::ranges::copy_if(candidates, std::back_inserter(pool), [&](const core::Uuid& id) { return id != crowd.hater; });
    std::vector<std::pair<core::Uuid, double>> friends;
    for (const core::Uuid& id : pool)
        if (const Relationship* r = brain.household.relationship(id, builder); r != nullptr && r->affinity > kFriendAbove)
            friends.emplace_back(id, r->affinity);
    std::ranges::stable_sort(friends, std::ranges::greater{}, &std::pair<core::Uuid, double>::second);
    // The two fondest friends at most; equal affinities keep the id order from `crowdCandidates`.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, friends.size()); ++i) crowd.admirers.push_back(friends[i].first);

    // Without friends one pet from the pool comes at random: for certain if no hater does,
    // otherwise with a chance of 0.6. The order of the tests means no chance is drawn in the first
    // case, and `pool` is known to be non-empty before the pick is dereferenced.
    if (crowd.admirers.empty() && !pool.empty() && (!crowd.hater || rng.chance(0.6)))
        crowd.admirers.push_back(*rng.pick(pool));
    return crowd;
}

std::optional<core::Uuid> weightedPick(const std::vector<core::Uuid>& ids, const std::vector<double>& weights,
                                       core::PCG32& rng) {
    double sum = 0;
    for (const double w : weights) sum += w;
    // Written as a negated test so that a NaN sum also falls back to the first id.
    if (weights.empty() || !(sum > 0)) return ids.empty() ? std::nullopt : std::optional{ids.front()};
    if (ids.empty()) return std::nullopt;
    // Walks the weights until the drawn amount is used up: with weights 1 and 3 and a draw of 0.5,
    // `r` goes 2, 1, -2 and the second id wins.
    double r = rng.unit() * sum;
    for (std::size_t i = 0; i < std::min(ids.size(), weights.size()); ++i) {
        r -= weights[i];
        if (r <= 0) return ids[i];
    }
    // Catches the case where rounding leaves a sliver of `r` after the last weight.
    return ids.back();
}

} // namespace kobble::brain::group
