/*
 * Checks daily check-ins and the ways to recover items from days that were missed. A claim asks
 * the calendar for the day's reward, delivers it to the pets and records it in the household's
 * check-in state, which the streak, the missed items, the extra claim and the lost and found all
 * share. The tests therefore move the fixture to a pet day first, act, and then read that state
 * back. Delivery is also tested directly with named items, without going through the calendar. An
 * empty optional means that a claim was refused.
 */
#include "episodes/checkin/CheckInService.hpp"

#include "episodes/fixtures/EventHousehold.hpp"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using fixtures::EventHousehold;

const CheckInService kService;

// Pet day n is block day n - 1: days 1 to 8 are the first event's day indexes 0 to 7.
void onDay(EventHousehold& h, int day) {
    // For example, day 4 is block day 3, which is day index 3 of the first event, and day 11 is
    // block day 10, which lies in the gap.
    h.blockDay(day - 1);
}

// Successive calls on one household build up its state, so the tests pass their days in rising
// order.
std::optional<CheckInService::Claim> claimOn(EventHousehold& h, int day) {
    onDay(h, day);
    return kService.claim(h.brain, h.calendar);
}

const brain::CheckInState& state(const EventHousehold& h) {
    return h.brain.household.checkIn;
}

// Collects the line keys in the order the pets speak and skips the other events, so a test can
// compare just the spoken lines.
std::vector<std::string> speakers(const EngineEvents& events) {
    std::vector<std::string> keys;
    for (const EngineEvent& e : events)
        if (const auto* b = e.as<event::Brain>())
            if (const auto* speak = b->event.as<brain::event::Speak>()) keys.push_back(speak->line.key);
    return keys;
}

TEST(CheckInServiceTest, StreakCountsBackFromTodayOrYesterday) {
    EventHousehold h;
    for (int day : {10, 11, 12})
        ASSERT_TRUE(claimOn(h, day).has_value());
    EXPECT_EQ(kService.streak(h.brain), 3);
    EXPECT_TRUE(kService.claimedToday(h.brain));
    onDay(h, 13);
    EXPECT_FALSE(kService.claimedToday(h.brain));
    // Today is still open, so the count starts from yesterday and the streak is not lost before
    // the day is over.
    EXPECT_EQ(kService.streak(h.brain), 3);
    onDay(h, 14);
    // Now yesterday is missing too, so the streak reads 0 until a claim is made.
    EXPECT_EQ(kService.streak(h.brain), 0);
    ASSERT_TRUE(kService.claim(h.brain, h.calendar).has_value());
    // The claim on day 14 also fills in day 13, which joins it to days 10 to 12 and makes five.
    // The week is noted so that the same week cannot forgive another gap.
    EXPECT_EQ(kService.streak(h.brain), 5);
    EXPECT_EQ(state(h).catchUpWeek, 1);
}

TEST(CheckInServiceTest, OneMissedDayIsForgivenOnceAWeek) {
    struct Case {
        std::vector<int> claims;
        std::set<int> claimed;
        int streak;
    };
    // Claims on days 12 and 14 both fall in week 1 and a claim on day 15 falls in week 2, which
    // agrees with (day - 1) / 7. In the third row day 11 is filled by the claim on 12 and day 14
    // by the claim on 15, so all six days connect. A claim on day 1 has no day before it to fill.
    const Case cases[] = {
        {{10, 12}, {10, 11, 12}, 3},
        {{10, 12, 14}, {10, 11, 12, 14}, 1},             // a second gap in week 1
        {{10, 12, 13, 15}, {10, 11, 12, 13, 14, 15}, 6}, // the first gap of week 2
        {{10, 13}, {10, 13}, 1},                         // two days missed
        {{1}, {1}, 1},
    };
    for (const Case& c : cases) {
        EventHousehold h;
        for (int day : c.claims)
            ASSERT_TRUE(claimOn(h, day).has_value());
        EXPECT_EQ(state(h).claimedDays, c.claimed) << c.claims.back();
        EXPECT_EQ(kService.streak(h.brain), c.streak) << c.claims.back();
    }
}

TEST(CheckInServiceTest, ASecondClaimOnOneDayChangesNothing) {
    EventHousehold h;
    h.add("Bo");
    ASSERT_TRUE(claimOn(h, 1).has_value());
    // The whole household is copied, so a change anywhere in it would show, not just one in the
    // check-in state.
    const brain::Household before = h.brain.household;
    EXPECT_FALSE(kService.claim(h.brain, h.calendar).has_value());
    EXPECT_EQ(h.brain.household, before);
}

TEST(CheckInServiceTest, EventDaysRecordTheirIndexEverydayItemsDoNot) {
    EventHousehold h;
    const auto onEvent = claimOn(h, 4); // the first event's day index 3: "Scarf"
    ASSERT_TRUE(onEvent.has_value());
    // The household has no pets, so the item is claimed with neither a winner nor a loser.
    EXPECT_EQ(onEvent->first, ClaimResult(claim::Item{"Scarf", std::nullopt, std::nullopt}));
    EXPECT_EQ(state(h).eventClaims, (std::map<std::string, std::set<int>>{{"a", {3}}}));

    const auto everyday = claimOn(h, 11); // Wednesday 21 October, no event
    ASSERT_TRUE(everyday.has_value());
    EXPECT_EQ(everyday->first, ClaimResult(claim::Item{"Wed", std::nullopt, std::nullopt}));
    EXPECT_EQ(state(h).eventClaims.size(), 1u);
    EXPECT_EQ(state(h).claimedItems, (std::vector<std::string>{"Scarf", "Wed"}));
}

TEST(CheckInServiceTest, ACalendarWithNothingToGiveClaimsNothing) {
    EventHousehold h;
    content::EventCatalog empty;
    const EventCalendar nothing(empty, EventCalendar::householdAnchor);
    onDay(h, 11);
    EXPECT_FALSE(kService.claim(h.brain, nothing).has_value());
    // A claim without a reward must not mark the day as claimed.
    EXPECT_TRUE(state(h).claimedDays.empty());
}

TEST(CheckInServiceTest, MissedItemsSkipClaimedDaysAndTheFinale) {
    EventHousehold h;
    onDay(h, 4);
    h.brain.household.checkIn.eventClaims["a"] = {0, 2};
    using Missed = std::vector<CheckInService::MissedItem>;
    // Day 4 is day index 3. Indexes 0 and 2 are claimed, and today's own index is left to the
    // ordinary claim, so just index 1 remains.
    EXPECT_EQ(kService.missedEventItems(h.brain, h.calendar), (Missed{{1, "Cap"}}));

    onDay(h, 8);
    h.brain.household.checkIn.eventClaims.clear();
    // On day index 7 the range is 0 to 6. Index 5 is left out because it is the finale, while rare
    // and mystery items are listed like the others.
    EXPECT_EQ(kService.missedEventItems(h.brain, h.calendar), (Missed{{0, "Top hat"},
                                                                      {1, "Cap"},
                                                                      {2, "rare:owl.gold"},
                                                                      {3, "Scarf"},
                                                                      {4, "Mystery guest"},
                                                                      {6, "Cushion"}}));

    content::EventCatalog shortList = fixtures::threeEvents();
    shortList.events[0].calendar.resize(2);
    // Days past the end of a short list offer nothing here, unlike the daily reward, which repeats
    // the last item.
    EXPECT_EQ(kService.missedEventItems(h.brain, EventCalendar(shortList, EventCalendar::householdAnchor)),
              (Missed{{0, "Top hat"}, {1, "Cap"}}));

    onDay(h, 11);
    EXPECT_TRUE(kService.missedEventItems(h.brain, h.calendar).empty());
}

TEST(CheckInServiceTest, ExtraClaimTakesOnlyOfferedItemsAndSpendsTheDayWhenItDelivers) {
    EventHousehold h;
    onDay(h, 4);
    h.brain.household.checkIn.eventClaims["a"] = {0, 2};
    h.brain.household.checkIn.lostAndFound = {"Scarf"};
    // Neither an item of another day, nor another index, nor the finale, nor a made-up item.
    for (const auto& [item, index] : std::vector<std::pair<std::string, std::int64_t>>{
             {"Top hat", 0}, {"Cap", 2}, {"Top hat", 1}, {"Alpha show", 5}, {"Crown", 1}, {"Cap", -1}})
        EXPECT_FALSE(kService.claimExtra(h.brain, item, index, h.calendar).has_value()) << item << index;
    // Refusals leave the day's extra claim unspent, so the valid request below can still succeed.
    EXPECT_FALSE(state(h).lostAndFoundClaimDay.has_value());
    EXPECT_EQ(state(h).eventClaims.at("a"), (std::set<int>{0, 2}));

    const auto extra = kService.claimExtra(h.brain, "Cap", 1, h.calendar);
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(extra->first, ClaimResult(claim::Item{"Cap", std::nullopt, std::nullopt}));
    // The recovered index joins the claimed ones, which keeps it from being offered again.
    EXPECT_EQ(state(h).eventClaims.at("a"), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(state(h).lostAndFoundClaimDay, 4);
    // The day's extra claim is spent, for the lost and found too.
    EXPECT_FALSE(kService.claimExtra(h.brain, "Scarf", std::nullopt, h.calendar).has_value());
    EXPECT_EQ(state(h).lostAndFound, (std::vector<std::string>{"Scarf"}));
}

TEST(CheckInServiceTest, ExtraClaimFromTheLostAndFound) {
    EventHousehold h;
    onDay(h, 11);
    h.brain.household.checkIn.lostAndFound = {"Cap", "Scarf", "Cap"};
    EXPECT_FALSE(kService.claimExtra(h.brain, "Top hat", std::nullopt, h.calendar).has_value());
    EXPECT_FALSE(state(h).lostAndFoundClaimDay.has_value());

    ASSERT_TRUE(kService.claimExtra(h.brain, "Cap", std::nullopt, h.calendar).has_value());
    // Just the first "Cap" is taken out. The second copy stays, and the order of the rest is kept.
    EXPECT_EQ(state(h).lostAndFound, (std::vector<std::string>{"Scarf", "Cap"}));
    EXPECT_FALSE(kService.claimExtra(h.brain, "Scarf", std::nullopt, h.calendar).has_value());
    // With no event running, an index does not matter: the item comes from the lost and found.
    onDay(h, 12);
    // The new pet day allows another extra claim, which was refused on day 11 after the first one.
    ASSERT_TRUE(kService.claimExtra(h.brain, "Scarf", 3, h.calendar).has_value());
    EXPECT_EQ(state(h).lostAndFound, (std::vector<std::string>{"Cap"}));
    EXPECT_EQ(state(h).claimedItems, (std::vector<std::string>{"Cap", "Scarf"}));
}

TEST(CheckInServiceTest, SweepMovesTheEndedEventsPlainItemsOnce) {
    EventHousehold h;
    // Unclaimed are 1, 2 and 4 to 7. Of these, 2 is rare, 4 is the mystery guest and 5 is the
    // finale, which leaves the plain items at 1, 6 and 7 for the lost and found.
    h.brain.household.checkIn.eventClaims["a"] = {0, 3};
    onDay(h, 8); // the event's last day: it has not ended
    kService.sweepLostAndFound(h.brain, h.calendar);
    EXPECT_TRUE(state(h).lostAndFound.empty());

    // Also when no step ran on the day right after the event.
    onDay(h, 12);
    kService.sweepLostAndFound(h.brain, h.calendar);
    EXPECT_EQ(state(h).lostAndFound, (std::vector<std::string>{"Cap", "Cushion", "Treat pack"}));
    // All eight indexes are marked, including those whose items were not moved. This is what makes
    // a repeated sweep find nothing.
    EXPECT_EQ(state(h).eventClaims.at("a"), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    const brain::Household swept = h.brain.household;
    kService.sweepLostAndFound(h.brain, h.calendar);
    onDay(h, 15); // the next event runs
    kService.sweepLostAndFound(h.brain, h.calendar);
    // On day 15 the second event is running, but the latest ended one is still the first, so this
    // also shows that it is not swept again.
    EXPECT_EQ(h.brain.household.checkIn, swept.checkIn);
}

TEST(CheckInServiceTest, SweepIgnoresEventsThatEndedBeforeTheHousehold) {
    EventHousehold h;
    onDay(h, 11);
    // The clock has to be on day 11 before it is read. The household then begins on 21 October,
    // after the first event ended at 04:00 on the 19th, so its pets never had a chance at those
    // items.
    h.brain.household.created = h.clock->now();
    onDay(h, 12);
    kService.sweepLostAndFound(h.brain, h.calendar);
    EXPECT_TRUE(state(h).lostAndFound.empty());
    EXPECT_TRUE(state(h).eventClaims.empty());
}

TEST(CheckInServiceTest, SpecialItemsGiveTheirResultWithoutEvents) {
    struct Case {
        const char* item;
        std::optional<std::string> eventID;
        ClaimResult result;
        // Tells whether the item is added to the claimed items. Rare visits, the mystery guest and
        // the finale are not.
        bool recorded;
    };
    // The same text can be a finale or a plain item, and the event id passed along decides which.
    const Case cases[] = {
        {"rare:owl.gold", "a", claim::RareVisit{"owl.gold"}, false},
        {"Mystery guest", std::nullopt, claim::MysteryGuest{}, false},
        {"Alpha show", "a", claim::Finale{"a"}, false},
        // The finale only with its own event; an unknown event makes it a plain item.
        {"Alpha show", std::nullopt, claim::Item{"Alpha show", std::nullopt, std::nullopt}, true},
        {"Alpha show", "b", claim::Item{"Alpha show", std::nullopt, std::nullopt}, true},
        {"Alpha show", "gone", claim::Item{"Alpha show", std::nullopt, std::nullopt}, true},
    };
    for (const Case& c : cases) {
        EventHousehold h;
        // These households have no pets, so no one speaks and a plain item has no winner.
        const auto [result, events] = kService.deliver(c.item, c.eventID, h.brain);
        EXPECT_EQ(result, c.result) << c.item;
        EXPECT_TRUE(events.empty()) << c.item;
        EXPECT_EQ(state(h).claimedItems.size(), c.recorded ? 1u : 0u) << c.item;
    }
}

TEST(CheckInServiceTest, TreatPackTreatsThePetsOnTheDesktop) {
    EventHousehold h;
    h.add("Bo");
    const auto [result, events] = kService.deliver("Treat pack", std::nullopt, h.brain);
    EXPECT_EQ(result, ClaimResult(claim::Treats{}));
    EXPECT_EQ(speakers(events), (std::vector<std::string>{"treats.all"}));
    // Unlike the other special results, a treat pack is recorded among the claimed items.
    EXPECT_EQ(state(h).claimedItems, (std::vector<std::string>{"Treat pack"}));
}

TEST(CheckInServiceTest, ACosmeticGoesToOneOutPetAndAnotherLosesOut) {
    EventHousehold h;
    const core::Uuid bo = h.add("Bo");
    const core::Uuid mo = h.add("Mo");
    // This pet is not out, so it may neither win nor lose the item. The check of winner and loser
    // below would expose it.
    h.add("Home", {}, false);
    // Both directions are summed because the draw decides who loses, and the later comparison must
    // hold either way.
    const double before = h.brain.household.affinity(bo, mo) + h.brain.household.affinity(mo, bo);

    const auto [result, events] = kService.deliver("Cap", std::nullopt, h.brain);
    const auto* item = result.as<claim::Item>();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->winner && item->loser);
    EXPECT_EQ((std::set{*item->winner, *item->loser}), (std::set{bo, mo}));
    EXPECT_EQ(speakers(events), (std::vector<std::string>{"event.claim", "event.claim.lost"}));
    EXPECT_LT(h.brain.household.affinity(*item->loser, *item->winner) +
                  h.brain.household.affinity(*item->winner, *item->loser),
              before);

    EventHousehold alone;
    const core::Uuid only = alone.add("Bo");
    const auto [single, singleEvents] = kService.deliver("Cap", std::nullopt, alone.brain);
    // A single pet wins without a rival, so there is no loser and no second line.
    EXPECT_EQ(single, ClaimResult(claim::Item{"Cap", only, std::nullopt}));
    EXPECT_EQ(speakers(singleEvents), (std::vector<std::string>{"event.claim"}));
}

TEST(CheckInServiceTest, TheSameDayDrawsTheSameWinner) {
    EventHousehold h;
    for (const char* name : {"Bo", "Mo", "Jo", "Flo"})
        h.add(name);
    // The copy has to be made before the first delivery, which changes the household. Both draws
    // then start from equal state on the same day.
    brain::Brain copy = h.brain;
    EXPECT_EQ(kService.deliver("Cap", std::nullopt, h.brain).first,
              kService.deliver("Cap", std::nullopt, copy).first);
}

TEST(CheckInServiceTest, AWonCosmeticReplacesTheOneInItsSlot) {
    struct Case {
        const char* item;
        std::vector<std::string> outfit;
    };
    // "Cap" pushes out "tophat" and is appended at the end, while "unknown" is left alone. The
    // lookup ignores case, though the result keeps the spelling it was given. "Cushion" and
    // "Crown" are won all the same but leave the outfit unchanged.
    const Case cases[] = {
        {"Cap", {"scarf", "unknown", "cap"}},
        {"cAP", {"scarf", "unknown", "cap"}},
        {"Cushion", {"tophat", "scarf", "unknown"}},
        {"Crown", {"tophat", "scarf", "unknown"}},
    };
    for (const Case& c : cases) {
        EventHousehold h;
        // The only pet is certain to win, so its outfit is the one to check.
        const core::Uuid bo = h.add("Bo");
        h.pet(bo).outfit = {"tophat", "scarf", "unknown"};
        const auto [result, events] = kService.deliver(c.item, std::nullopt, h.brain);
        EXPECT_EQ(result, ClaimResult(claim::Item{c.item, bo, std::nullopt}));
        EXPECT_EQ(h.pet(bo).outfit, c.outfit) << c.item;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
