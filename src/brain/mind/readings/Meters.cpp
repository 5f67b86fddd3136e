/*
 * Condenses the household's memories, interaction log and relationships into labels, small meters
 * and a verdict on the user. Everything is recomputed from the household on each call and nothing
 * is stored, so results follow its current state. The meters count matching memories and stop at a
 * shared top, while `rep` tests its verdicts in a fixed order and returns the first that fits.
 * `userGrudges` also serves `moods::feeling`, which words the newest of them.
 */
#include "brain/mind/readings/Readings.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace kobble::brain::readings {

namespace {

constexpr int meterTop = 3;
// The limit is inclusive: on day 10, trouble from days 8, 9 and 10 counts.
constexpr int recentChaosDays = 2;
constexpr int repDays = 14;
constexpr std::size_t favoritesAfter = 20; // positive records before favourites can show
constexpr double favoriteShare = 0.6;

bool isTrouble(MemoryKind kind) {
    return kind == MemoryKind::fight || kind == MemoryKind::heist || kind == MemoryKind::prank ||
           kind == MemoryKind::beef;
}

} // namespace

// With affinities -40 and 60 the label comes from -40, where the average of 10 would hide the
// hostility. With -20 and 60 neither side is low enough, so it comes from 20. The order of the two
// pets does not matter.
RelationshipLabel pairLabel(const Household& household, const core::Uuid& a, const core::Uuid& b) {
    const double x = household.affinity(a, b);
    const double y = household.affinity(b, a);
    const double low = std::min(x, y);
    return low <= -30 ? label(low) : label((x + y) / 2);
}

// Returns copies in the order the household keeps its memories, not sorted by time.
std::vector<Memory> userGrudges(const Household& household, const core::Uuid& pet) {
    std::vector<Memory> out;
    std::ranges::copy_if(household.memories, std::back_inserter(out), [&](const Memory& m) {
        return m.owner == pet && m.kind == MemoryKind::sideTaken && m.isGrudge && !m.resolved;
    });
    return out;
}

// Wider than `userGrudges`: unresolved grudges of every kind count, including those not about
// taking sides. Five of them still read as 3.
int grudgeMeter(const Household& household, const core::Uuid& pet) {
    const auto count = std::ranges::count_if(household.memories, [&](const Memory& m) {
        return m.owner == pet && m.isGrudge && !m.resolved;
    });
    return static_cast<int>(std::min<std::ptrdiff_t>(count, meterTop));
}

int chaosMeter(const Household& household, const core::Uuid& pet) {
    // Several pets can hold a memory of one event, so day and template text together stand for the
    // event. Two pranks on the same day with the same template therefore count once. The first
    // actor is taken as the one who started it, whoever owns the memory.
    std::set<std::pair<int, std::string>> stirred;
    for (const Memory& m : household.memories)
        if (isTrouble(m.kind) && !m.actors.empty() && m.actors.front() == pet &&
            household.day - m.day <= recentChaosDays)
            stirred.emplace(m.day, m.templateText);
    return static_cast<int>(std::min<std::size_t>(stirred.size(), meterTop));
}

// The order of the checks decides between verdicts that both apply: favourites, then peacekeeper,
// pushover and chaos agent, with fair as the fallback.
Rep rep(const Household& household) {
    using Kind = InteractionRecord::Kind;
    // Points into the household's log instead of copying records, which holds because the log is
    // not changed during the call. On day 30 it takes in days 17 to 30, fourteen in all.
    std::vector<const InteractionRecord*> recent;
    for (const InteractionRecord& r : household.log)
        if (r.day > household.day - repDays) recent.push_back(&r);
    const auto count = [&](auto test) { return static_cast<std::size_t>(std::ranges::count_if(recent, test)); };
    const auto detail = [](const InteractionRecord* r, std::string_view word) { return r->detail == word; };

    std::vector<const InteractionRecord*> positive;
    std::ranges::copy_if(recent, std::back_inserter(positive),
                         [](const InteractionRecord* r) { return r->kind == Kind::pet || r->kind == Kind::treat; });
    // With fewer than two pets present there is nobody to be favoured over, and under 20 records
    // the share would say little.
    if (household.presentZida().size() >= 2 && positive.size() >= favoritesAfter) {
        std::map<core::Uuid, std::size_t> byPet;
        // Records without a pet are left out of the tallies but stay in the total below. Of 20
        // positive records, one pet needs at least 12.
        for (const InteractionRecord* r : positive)
            if (r->pet) ++byPet[*r->pet];
        const auto largest = std::ranges::max_element(byPet, {}, [](const auto& entry) { return entry.second; });
        if (largest != byPet.end() &&
            static_cast<double>(largest->second) >= favoriteShare * static_cast<double>(positive.size()))
            return Rep::playsFavorites;
    }
    // Fights whose end is marked "peacemaker" are left out, both from the total and from the
    // pull-apart and treat counts built on it.
    const auto isFight = [&](const InteractionRecord* r) { return r->kind == Kind::fightEnd && !detail(r, "peacemaker"); };
    const std::size_t fights = count(isFight);
    const std::size_t pullAparts = count([&](const InteractionRecord* r) { return isFight(r) && detail(r, "pullApart"); });
    const std::size_t makeUps = count([](const InteractionRecord* r) { return r->kind == Kind::makeUp; });
    if (pullAparts + makeUps >= 3) return Rep::peacekeeper;
    const std::size_t treats = count([&](const InteractionRecord* r) { return isFight(r) && detail(r, "treat"); });
    // Needs three fights first, so one or two treats cannot decide it. Of 4 fights, 3 must have
    // ended with a treat, since 0.7 * 4 = 2.8.
    if (fights >= 3 && static_cast<double>(treats) >= 0.7 * static_cast<double>(fights)) return Rep::pushover;
    if (count([](const InteractionRecord* r) { return r->kind == Kind::spray; }) >= 5 ||
        count([](const InteractionRecord* r) { return r->kind == Kind::throw_; }) >= 10)
        return Rep::chaosAgent;
    return Rep::fair;
}

// `j` starts after `i`, so no pet is paired with itself and no pair comes twice: four present pets
// give six labels.
std::vector<PairLabel> pairLabels(const Household& household) {
    const std::vector<Pet> present = household.presentZida();
    std::vector<PairLabel> labels;
    for (std::size_t i = 0; i < present.size(); ++i) {
        for (std::size_t j = i + 1; j < present.size(); ++j) {
            const core::Uuid& a = present[i].id;
            const core::Uuid& b = present[j].id;
            const Relationship* ab = household.relationship(a, b);
            const Relationship* ba = household.relationship(b, a);
            // The two directions are separate records and either may be missing. The topic of the
            // first pet's side wins, and the other side's fills in when it has none.
            std::optional<std::string> topic = ab != nullptr ? ab->topic : std::nullopt;
            if (!topic && ba != nullptr) topic = ba->topic;
            labels.push_back(PairLabel{a, b, pairLabel(household, a, b), ab != nullptr && ab->crush, ba != nullptr && ba->crush,
                                       std::move(topic)});
        }
    }
    return labels;
}

} // namespace kobble::brain::readings
