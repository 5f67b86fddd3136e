/*
 * Checks TravelRule, which finds trips in the calendar and reminds the user to pack and to leave,
 * and AnniversaryRule, which names the people whose day is today or tomorrow. event() builds the
 * calendar entries, and isTrip() is checked alone before the passes that depend on it. Both rules
 * remember what they told, so later passes in a test rely on earlier ones. Packing and
 * anniversaries wait until the user is at the computer; the reminder to leave does not.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/travel/AnniversaryRule.hpp"
#include "helpers/rules/travel/TravelRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::CalendarEvent event(std::string title, core::Date start, bool allDay = false) {
    signals::CalendarEvent e;
    // Has to come before the next line, which moves the title away. The alert keys below are built
    // from this id.
    e.id = "ev-" + title;
    e.title = std::move(title);
    e.start = start;
    e.end = start.adding(3600);
    e.isAllDay = allDay;
    return e;
}

// Trip and train are separate answers: a train is recognised by its title but counts as a trip
// only if a keyword matches. Keywords match whatever the case, so "train" finds "Train to Leeds".
TEST(TravelRule, RecognisesTripsByWordsSignsAndFlightsWrittenAsTrips) {
    const struct {
        const char* title;
        std::vector<std::string> keywords;
        bool trip;
        bool train;
    } cases[] = {
        {"BA117", {}, false, false},
        {"BA117 LHR → JFK", {}, true, false},
        {"Flight BA 117 to New York", {}, true, false},
        {"ba 117 to paris", {}, false, false}, // the flight number needs capitals
        {"ba 117 to paris", {"paris"}, true, false},
        {"✈ Lisbon", {}, true, false},
        {"Train to Leeds", {}, false, true},
        {"Train to Leeds", {"train"}, true, true},
        {"Conference Berlin", {"conference"}, true, false},
        {"Call about the BA117X booking", {}, false, false},
    };
    for (const auto& c : cases) {
        const auto found = TravelRule::isTrip(event(c.title, clock(9, 0)), c.keywords);
        EXPECT_EQ(found.trip, c.trip) << c.title;
        EXPECT_EQ(found.train, c.train) << c.title;
    }
}

TEST(TravelRule, PacksTheEveningBeforeAndLeavesInTime) {
    RuleFixture travel{std::make_unique<TravelRule>()};
    travel.options = {{"keywords", ""}, {"evening", "18:00"}};
    const auto trip = event("Flight BA 117 to New York", clock(8, 15, 0, 1));
    // The all-day flight has no time to leave by. It never appears in the checks below, neither
    // for packing nor for leaving.
    travel.snapshot.events = {trip, event("Flight to Rome", clock(9, 0, 0, 1), true)};

    EXPECT_TRUE(travel.pass(clock(17, 59)).empty());
    travel.snapshot.idleSeconds = 300;
    // The reminder is held back, not lost: it comes five minutes later, once the user is there.
    EXPECT_TRUE(travel.pass(clock(18, 5)).empty()) << "packing waits for the user";
    travel.snapshot.idleSeconds = 0;
    const auto pack = travel.pass(clock(18, 10));
    ASSERT_EQ(keysOf(pack), std::vector<std::string>{"travel-pack-" + trip.id});
    EXPECT_EQ(pack[0].params.at("stage"), "pack");
    EXPECT_EQ(pack[0].lineKey, "helper.travel.pack");
    EXPECT_EQ(pack[0].urgency, Urgency::low);
    EXPECT_EQ(pack[0].card.title, "Pack tonight: Flight BA 117 to New York");
    EXPECT_TRUE(travel.pass(clock(19, 0)).empty()) << "once";

    // Two hours' buffer: leave at 06:15, told from 05:45, away from the desk too.
    travel.snapshot.idleSeconds = 5000;
    EXPECT_TRUE(travel.pass(clock(5, 44, 59, 1)).empty());
    const auto leave = travel.pass(clock(5, 45, 0, 1));
    ASSERT_EQ(keysOf(leave), std::vector<std::string>{"travel-leave-" + trip.id});
    EXPECT_EQ(leave[0].params.at("stage"), "leave");
    EXPECT_EQ(leave[0].urgency, Urgency::normal);
    // The alert gives the time to leave, 06:15, and not the time at which it is told.
    EXPECT_EQ(leave[0].params.at("leave"), travel.context(clock(5, 45, 0, 1)).time(clock(6, 15, 0, 1)));
    EXPECT_TRUE(travel.pass(clock(6, 0, 0, 1)).empty());
}

// The first alert comes 30 minutes before the time to leave, which is the start less the buffer.
// For a flight at 09:00 with 3 hours that is 06:00, so 05:30; an empty buffer counts as 2 hours,
// so 06:30.
TEST(TravelRule, GivesATrainAShortLeadAndNothingOnceItHasStarted) {
    const struct {
        const char* buffer;
        const char* title;
        int hour, minute; // the first moment told
    } cases[] = {
        {"3 hours", "Train to Leeds", 7, 45},  // a train leaves 45 minutes ahead whatever the buffer
        {"3 hours", "✈ Leeds", 5, 30},
        {"1 hour", "✈ Leeds", 7, 30},
        {"", "✈ Leeds", 6, 30},
    };
    for (const auto& c : cases) {
        RuleFixture travel{std::make_unique<TravelRule>()};
        // The keyword is what makes the train row a trip at all; the plane sign needs none.
        travel.options = {{"keywords", "train"}, {"buffer", c.buffer}};
        travel.snapshot.events = {event(c.title, clock(9, 0))};
        const core::Date first = clock(c.hour, c.minute);
        // One second early must give nothing, so the pair of passes pins the moment exactly.
        EXPECT_TRUE(travel.pass(first.adding(-1)).empty()) << c.title << " " << c.buffer;
        EXPECT_EQ(travel.pass(first).size(), 1u) << c.title << " " << c.buffer;
    }
    RuleFixture late{std::make_unique<TravelRule>()};
    late.snapshot.events = {event("✈ Leeds", clock(9, 0))};
    // The start itself already counts as started.
    EXPECT_TRUE(late.pass(clock(9, 0)).empty()) << "the trip has started";
}

TEST(AnniversaryRule, NamesTodaysAndTomorrowsOnceADayWhileTheUserIsThere) {
    RuleFixture rule{std::make_unique<AnniversaryRule>()};
    rule.options = {{"at", "09:00"}, {"dayBefore", "true"}};
    // Five people share the fixture's day, one has the next and one has a date that is neither.
    // Each entry is name, month, day.
    rule.snapshot.anniversaries = {{"Ada", 12, 18}, {"Bo", 12, 18}, {"Cy", 12, 18}, {"Di", 12, 18},
                                   {"Ed", 12, 18}, {"Flo", 12, 19}, {"Leap", 2, 29}};
    EXPECT_TRUE(rule.pass(clock(8, 59)).empty());
    rule.snapshot.idleSeconds = 200;
    // The set time has passed but the user is away; the day stays open and both lines come at
    // 10:00.
    EXPECT_TRUE(rule.pass(clock(9, 30)).empty());
    rule.snapshot.idleSeconds = 0;
    const auto alerts = rule.pass(clock(10, 0));
    ASSERT_EQ(keysOf(alerts), (std::vector<std::string>{"anniversary-2026-12-18", "anniversary-eve-2026-12-18"}));
    // At most three names are given, in list order, while the count covers all five.
    EXPECT_EQ(alerts[0].params.at("name"), "Ada, Bo, Cy");
    EXPECT_EQ(alerts[0].params.at("count"), "5");
    EXPECT_EQ(alerts[0].card.title, "Anniversaries today: Ada, Bo, Cy");
    EXPECT_EQ(alerts[1].card.title, "Tomorrow: Flo's anniversary");
    EXPECT_EQ(alerts[1].params.at("stage"), "eve");
    EXPECT_EQ(alerts[1].lineKey, "helper.anniversary.eve");
    EXPECT_TRUE(rule.pass(clock(11, 0)).empty()) << "a second look the same day";

    rule.snapshot.anniversaries = {{"Flo", 12, 19}};
    // Flo was named yesterday as tomorrow's and is named again on the day itself, since the two
    // lines have separate keys. Nobody follows on the 20th, so no eve line comes although it is
    // still asked for.
    const auto next = rule.pass(clock(9, 0, 0, 1));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].card.title, "It's Flo's anniversary");

    rule.options["dayBefore"] = "false";
    // The pass below runs on the 20th, so the 21st is tomorrow and only the option keeps it quiet.
    rule.snapshot.anniversaries = {{"Gus", 12, 21}};
    EXPECT_TRUE(rule.pass(clock(9, 0, 0, 2)).empty()) << "no eve asked";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
