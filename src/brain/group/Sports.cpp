// The pets' sides when the user's teams play, and what a result does to the household.
#include "brain/group/GroupLife.hpp"

#include "brain/group/GroupCommon.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/SportsSide.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::brain::group {
namespace {

constexpr std::string_view kRival = "rival";
constexpr std::string_view kYours = "yours";

// Open to assignment are pets with no side, an empty one or "none". So a pet set to "none" sits
// out a result but, unless it is a stray, gets a side the next time sides are assigned.
bool unassigned(const Pet& pet) {
    return !pet.sportsSide || pet.sportsSide->empty() || *pet.sportsSide == "none";
}

// Anything but "rival" and "none" cheers for the user's team, an empty side too.
SportsSide sideOf(const Pet& pet) {
    if (!pet.sportsSide) return SportsSide::yours;
    if (*pet.sportsSide == kRival) return SportsSide::rival;
    if (*pet.sportsSide == "none") return SportsSide::none;
    return SportsSide::yours;
}

double instigation(const Brain& brain, const Pet& pet) {
    return brain.traits->multiplier(pet, &content::TraitDefinition::instigate);
}

} // namespace

BrainEvents assignSportsSides(Brain& brain) {
    std::vector<Pet*> candidates;
    for (Pet& pet : brain.household.zida)
        if (!pet.isStray) candidates.push_back(&pet);
    const std::size_t n = candidates.size();
    // One rival per three pets, rounded down but at least one: 2 to 5 pets give 1, 6 give 2. A
    // lone pet has nobody to oppose.
    const std::size_t target = n < 2 ? 0 : std::max<std::size_t>(1, n / 3);
    // Rivals already chosen count toward the target, so a second run adds none beyond it.
    std::size_t rivals = std::ranges::count_if(candidates, [](const Pet* p) { return p->sportsSide == kRival; });

    const auto byInstigation = [&](const Pet* a, const Pet* b) { return instigation(brain, *a) > instigation(brain, *b); };
    std::vector<Pet*> open;
    std::ranges::copy_if(candidates, std::back_inserter(open), [](const Pet* p) { return unassigned(*p); });
    // The strongest instigators come first and so take the free rival places; the stable sort
    // keeps household order on ties.
    std::ranges::stable_sort(open, byInstigation);
    for (Pet* pet : open) {
        pet->sportsSide = std::string(rivals < target ? kRival : kYours);
        if (*pet->sportsSide == kRival) ++rivals;
    }
    // Reached when no pet was open and none is a rival; the strongest instigator is then switched
    // over.
    if (rivals == 0 && target > 0) {
        std::vector<Pet*> ranked = candidates;
        std::ranges::stable_sort(ranked, byInstigation);
        ranked.front()->sportsSide = std::string(kRival);
    }
    return {};
}

void setSportsSides(Brain& brain, const std::map<core::Uuid, std::string>& sides) {
    for (const auto& [petID, side] : sides) {
        const auto index = brain.household.index(petID);
        if (index && core::enumFromId<SportsSide>(side)) brain.household.zida[*index].sportsSide = side;
    }
}

BrainEvents sportsResult(Brain& brain, std::optional<bool> yoursWon, const std::string& team) {
    BrainEvents events;
    for (Pet& pet : brain.household.zida) {
        if (!pet.outfitBeforeMatch) continue;
        // Runs before the result is looked at, so outfits return even without one. The exchange
        // empties the saved outfit, so a repeated report doesn't put it back over a newer one.
        pet.outfit = *std::exchange(pet.outfitBeforeMatch, std::nullopt);
        events.push_back(BrainEvent::petStatusChanged(pet.id));
    }
    if (!yoursWon) return events;

    std::vector<Pet> fans;
    std::vector<Pet> rivals;
    for (Pet& pet : brain.household.presentZida()) {
        const SportsSide side = sideOf(pet);
        if (side == SportsSide::yours) fans.push_back(std::move(pet));
        else if (side == SportsSide::rival) rivals.push_back(std::move(pet));
    }
    const auto& winners = *yoursWon ? fans : rivals;
    const auto& losers = *yoursWon ? rivals : fans;
    const std::string match = content::LK("match");
    // Only the user's fans grow closer by winning: three fans make three pairs and six changes of
    // 2.
    if (*yoursWon) {
        for (std::size_t i = 0; i < fans.size(); ++i) {
            for (std::size_t j = i + 1; j < fans.size(); ++j) {
                detail::append(events, brain.changeAffinity(fans[i].id, fans[j].id, 2, match));
                detail::append(events, brain.changeAffinity(fans[j].id, fans[i].id, 2, match));
            }
        }
    }
    // Losers sour one way: with two winners each loser takes two changes of -3 and the winners
    // none. The guard is needed because `winners.front()` below has no meaning on an empty list.
    if (!winners.empty()) {
        for (const Pet& loser : losers) {
            for (const Pet& winner : winners) detail::append(events, brain.changeAffinity(loser.id, winner.id, -3, match));
            brain.remember(loser.id, MemoryKind::match, {loser.id, winners.front().id},
                                 "{b} gloated about {team} all evening.",
                                 {{"b", winners.front().name}, {"team", team}}, 0.3);
        }
    }
    // One memory stands for the group, held by the first fan with all the fans as actors.
    if (*yoursWon && !fans.empty()) {
        std::vector<core::Uuid> actors;
        for (const Pet& fan : fans) actors.push_back(fan.id);
        brain.remember(fans.front().id, MemoryKind::match, std::move(actors), "Watched {team} win. Best day.",
                             {{"team", team}}, 0.3);
    }
    return events;
}

} // namespace kobble::brain::group
