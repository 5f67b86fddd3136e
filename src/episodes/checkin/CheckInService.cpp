/*
 * Hands out the daily check-in and one extra claim, and turns the claimed item into its effect on
 * the household. claim and claimExtra first settle whether an item is due, then write the check-in
 * record, and both end in deliver, which sorts the item by its text. Claimed event days are kept
 * as day indexes per event id; missedEventItems reads them, and sweepLostAndFound fills them up
 * once an event is over, moving what is left to the list that claimExtra draws on.
 */
#include "episodes/checkin/CheckInService.hpp"

#include "brain/mind/BrainInput.hpp"
#include "brain/time/PetDay.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/PetDraws.hpp"

#include <algorithm>

namespace kobble::episodes {
namespace {

using CosmeticSlot = content::CosmeticDefinition::Slot;

// Household days count from 1, so days 1 to 7 are week 0 and day 8 begins week 1.
int weekOf(int day) {
    return (day - 1) / 7;
}

// Items that only make sense on their own day: the finale, rare visits and mystery guests.
bool keepsForLostAndFound(const std::string& item, const content::EventDefinition& event) {
    return item != event.finale.name && !item.starts_with(CheckInReward::rarePrefix) &&
           item != CheckInReward::mysteryGuest;
}

} // namespace

bool CheckInService::claimedToday(const brain::Brain& brain) const {
    return brain.household.checkIn.claimedDays.contains(brain.household.day);
}

int CheckInService::streak(const brain::Brain& brain) const {
    const std::set<int>& claimed = brain.household.checkIn.claimedDays;
    // An unclaimed today does not break the streak; counting then starts from yesterday.
    int day = claimedToday(brain) ? brain.household.day : brain.household.day - 1;
    int count = 0;
    // A forgiven day was inserted by claim and counts like the rest: claims on days 3, 4 and 6
    // fill in day 5 and give a streak of 4.
    while (claimed.contains(day)) {
        ++count;
        --day;
    }
    return count;
}

std::optional<CheckInService::Claim> CheckInService::claim(brain::Brain& brain,
                                                           const EventCalendar& calendar) const {
    if (claimedToday(brain)) return std::nullopt;
    auto reward = calendar.reward(brain.now(), brain.calendar());
    // Leaves before anything is written, so the day stays unclaimed when there is nothing to give.
    if (!reward) return std::nullopt;

    brain::CheckInState& state = brain.household.checkIn;
    const int day = brain.household.day;
    // One missed day between two claims is forgiven, once a week.
    const bool gap = !state.claimedDays.contains(day - 1) && state.claimedDays.contains(day - 2);
    // The week is that of the claim, not of the missed day: missing day 7 and claiming on day 8
    // uses up the forgiveness of week 1. Two missed days in a row are not filled in, because day -
    // 2 must be claimed.
    if (gap && state.catchUpWeek != weekOf(day)) {
        state.claimedDays.insert(day - 1);
        state.catchUpWeek = weekOf(day);
    }
    state.claimedDays.insert(day);
    // Records the day index under the event, so that the item no longer counts as missed or gets
    // swept.
    if (reward->eventID) state.eventClaims[*reward->eventID].insert(reward->index);
    return deliver(reward->item, reward->eventID, brain);
}

std::optional<CheckInService::Claim> CheckInService::claimExtra(brain::Brain& brain, const std::string& item,
                                                                std::optional<std::int64_t> eventIndex,
                                                                const EventCalendar& calendar) const {
    brain::CheckInState& state = brain.household.checkIn;
    const int day = brain.household.day;
    if (state.lostAndFoundClaimDay == day) return std::nullopt;

    // An index given while no event runs is ignored, and the item is looked for in the lost and
    // found instead.
    const auto running = eventIndex ? calendar.active(brain.now(), brain.calendar()) : std::nullopt;
    if (running) {
        const auto missed = missedEventItems(brain, calendar);
        // Index and item must both match, as the same item may stand on several days. The match
        // also bounds the index, so narrowing it to int below loses nothing.
        const bool offered = std::ranges::any_of(
            missed, [&](const MissedItem& m) { return m.index == *eventIndex && m.item == item; });
        if (!offered) return std::nullopt;
        state.eventClaims[running->event.id].insert(static_cast<int>(*eventIndex));
    } else {
        const auto found = std::ranges::find(state.lostAndFound, item);
        if (found == state.lostAndFound.end()) return std::nullopt;
        // Removes one entry only; further copies of the same item stay for later days.
        state.lostAndFound.erase(found);
    }
    // Reached only once an item has been found, so a refused request does not use up the day.
    state.lostAndFoundClaimDay = day;
    // No event id: an event's finale comes only from the daily claim.
    return deliver(item, std::nullopt, brain);
}

std::vector<CheckInService::MissedItem>
CheckInService::missedEventItems(const brain::Brain& brain, const EventCalendar& calendar) const {
    const auto running = calendar.active(brain.now(), brain.calendar());
    if (!running) return {};
    const auto& claims = brain.household.checkIn.eventClaims;
    const auto claimed = claims.find(running->event.id);
    const auto& items = running->event.calendar;
    std::vector<MissedItem> missed;
    // A list shorter than the days gone by has nothing for the days past its end.
    const int days = std::min(running->dayIndex, static_cast<int>(items.size()));
    // Stops before today, whose item belongs to the daily claim: on day index 3 it looks at 0, 1
    // and 2.
    for (int i = 0; i < days; ++i) {
        if (claimed != claims.end() && claimed->second.contains(i)) continue;
        const std::string& item = items[static_cast<std::size_t>(i)];
        // Only the finale is left out. Rare visits and mystery guests can still be made up while
        // the event runs, but are dropped by the sweep afterwards.
        if (item != running->event.finale.name) missed.push_back({i, item});
    }
    return missed;
}

void CheckInService::sweepLostAndFound(brain::Brain& brain, const EventCalendar& calendar) const {
    const core::Date now = brain.now();
    const core::Calendar cal = brain.calendar();
    const auto ended = calendar.lastEnded(now, cal);
    if (!ended) return;
    // An event that ended before the household's first day had nothing to miss.
    if (brain::PetDay::daysBetween(brain.household.created, ended->start, cal) + EventCalendar::lastDayIndex <
        0)
        return;
    // The same event running again keeps its day indexes in use.
    const auto running = calendar.active(now, cal);
    // Claims are stored by event id alone, so sweeping now would mark days of the current run as
    // claimed.
    if (running && running->event.id == ended->event.id) return;

    brain::CheckInState& state = brain.household.checkIn;
    std::set<int>& claimed = state.eventClaims[ended->event.id];
    const auto& items = ended->event.calendar;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        if (claimed.contains(index)) continue;
        if (keepsForLostAndFound(items[i], ended->event)) state.lostAndFound.push_back(items[i]);
        // Marked even when the item is not kept, so that the next sweep passes over it and adds
        // nothing twice.
        claimed.insert(index);
    }
}

// The checks run from special items to plain ones, and whatever matches none is treated as a
// cosmetic. Only treats and cosmetics are added to claimedItems.
CheckInService::Claim CheckInService::deliver(const std::string& item,
                                              const std::optional<std::string>& eventID,
                                              brain::Brain& brain) const {
    // The rest of the text is the coat: "rare:gold" gives "gold".
    if (item.starts_with(CheckInReward::rarePrefix))
        return {claim::RareVisit{item.substr(CheckInReward::rarePrefix.size())}, {}};
    if (item == CheckInReward::mysteryGuest) return {claim::MysteryGuest{}, {}};
    // The finale is recognised by its name within the given event, so without an event id the same
    // text falls through to the checks below.
    if (eventID) {
        const auto& events = brain.content->events.events;
        const auto event = std::ranges::find(events, *eventID, &content::EventDefinition::id);
        if (event != events.end() && event->finale.name == item) return {claim::Finale{*eventID}, {}};
    }
    if (item == treatPack) {
        EngineEvents events;
        appendBrainEvents(events, brain.handle(brain::BrainInput{brain::input::TreatsForAll{}}));
        brain.household.checkIn.claimedItems.push_back(item);
        return {claim::Treats{}, std::move(events)};
    }
    return deliverCosmetic(item, brain);
}

// The first pet of a shuffled order wins and the second, if there is one, loses out. The item is
// recorded before the draw, so the household keeps it even with no pet out.
CheckInService::Claim CheckInService::deliverCosmetic(const std::string& item, brain::Brain& brain) const {
    brain.household.checkIn.claimedItems.push_back(item);
    const std::vector<core::Uuid> order = shuffledIDs(brain, stream, brain.household.outZida());
    if (order.empty()) return {claim::Item{item, std::nullopt, std::nullopt}, {}};
    const core::Uuid winner = order[0];
    const std::optional<core::Uuid> loser = order.size() > 1 ? std::optional{order[1]} : std::nullopt;

    const content::CosmeticCatalog& cosmetics = brain.content->cosmetics;
    // Looked up by name, while outfits hold ids. An item missing from the catalog changes no
    // outfit, but the pets still react to it.
    const content::CosmeticDefinition* won = cosmetics.cosmeticNamed(item);
    const auto index = brain.household.index(winner);
    // Decor and treats are kept, not worn; anything else replaces what the winner wears in its slot.
    if (won && won->slot != CosmeticSlot::decor && won->slot != CosmeticSlot::treat && index) {
        std::vector<std::string>& outfit = brain.household.zida[*index].outfit;
        std::erase_if(outfit, [&](const std::string& id) {
            const content::CosmeticDefinition* worn = cosmetics.cosmetic(id);
            // Ids the catalog does not know are left in the outfit, since their slot cannot be
            // compared.
            return worn && worn->slot == won->slot;
        });
        outfit.push_back(won->id);
    }

    EngineEvents events{event::Brain{brain::BrainEvent::speak(winner, "event.claim")}};
    // With a single pet out there is no loser, so no affinity changes.
    if (loser) {
        appendBrainEvents(events, brain.changeAffinity(*loser, winner, -5));
        events.emplace_back(event::Brain{brain::BrainEvent::speak(*loser, "event.claim.lost")});
    }
    return {claim::Item{item, winner, loser}, std::move(events)};
}

} // namespace kobble::episodes
