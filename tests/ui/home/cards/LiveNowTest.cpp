/*
 * Checks which games, flights, parcels and services reach the live list, what their rows say and
 * in what order they stand. The tests fill a LiveReads by hand and send it through live(), which
 * calls liveItems with the fixed now and a UTC clock, so the expected times do not depend on the
 * machine's time zone. Times in the reads are seconds counted from that same now. Rank and then id
 * decide a row's place, and rows beyond the limit are left out of shown and counted in more.
 */
#include "ui/home/cards/LiveNow.hpp"

#include "ui/fixtures/HomeWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Sunday 15 June 2025, 15:06:40 UTC.
const core::Date now = core::Date::fromSeconds(1'750'000'000);

signals::ScoreGame game(std::string id, double startIn, signals::ScoreGame::Status status = signals::ScoreGame::Status::scheduled) {
    signals::ScoreGame g;
    g.id = std::move(id);
    g.league = "PL";
    // startIn is in seconds from now, and a negative value puts the start in the past: -30 * 60 is
    // a game that began at 14:36:40.
    g.start = now.secondsSince1970 + startIn;
    g.status = status;
    g.home.shortName = "LIO";
    g.away.shortName = "BEA";
    return g;
}

LiveList live(const LiveReads& reads, int limit = 6) { return liveItems(reads, now, test::utcClock(), limit); }

TEST(LiveNow, UpcomingGamesAreCountedDownWithinTheHourAndTodayLater) {
    struct Case {
        double startIn;
        std::optional<std::string> badge; // none: not listed
        int rank;
    };
    // The cases sit on both sides of the hour: 3600 seconds still counts in minutes, while 3660
    // turns into "Today" and drops from rank 1 to rank 4. Half a minute reads as one minute, not
    // zero.
    const Case cases[] = {
        {30, "In 1 min", 1},
        {60 * 60, "In 60 min", 1},
        {61 * 60, "Today", 4},
        {8 * 3600, std::nullopt, 0},  // today, but more than six hours away
        {9.5 * 3600, std::nullopt, 0}, // 00:36 tomorrow
    };
    for (const Case& c : cases) {
        const LiveList list = live({.games = {game("g", c.startIn)}});
        if (!c.badge) {
            EXPECT_TRUE(list.shown.empty()) << c.startIn;
            continue;
        }
        // ASSERT rather than EXPECT, because the lines below index shown[0], which would be
        // undefined on an empty list.
        ASSERT_EQ(list.shown.size(), 1u) << c.startIn;
        EXPECT_EQ(list.shown[0].badge, *c.badge);
        EXPECT_EQ(list.shown[0].rank, c.rank);
        EXPECT_EQ(list.shown[0].title, "LIO vs BEA");
        EXPECT_EQ(list.shown[0].gameID, "g");
    }
}

TEST(LiveNow, LiveGamesTellTheirLatestEventAndFinishedOnesGoFiveHoursAfterTheStart) {
    auto running = game("live", -30 * 60, signals::ScoreGame::Status::live);
    running.minute = 30;
    running.fetchedAt = now.secondsSince1970;
    running.events = std::vector<signals::ScoreEvent>{{.type = "goal", .player = "Ada", .minute = 12},
                                                     {.type = "yellow", .player = "Bo", .minute = 20},
                                                     {.type = "goal", .player = "Cy", .minute = 20}};
    // The two finished games bracket the limit: 4.9 hours after the start is still listed, exactly
    // 5 hours is already gone.
    const LiveList list = live({.games = {running, game("done", -4.9 * 3600, signals::ScoreGame::Status::final),
                                          game("old", -5 * 3600, signals::ScoreGame::Status::final)}});
    ASSERT_EQ(list.shown.size(), 2u);
    EXPECT_EQ(list.shown[0].id, "game-live");
    EXPECT_EQ(list.shown[0].badge, "Live");
    EXPECT_TRUE(list.shown[0].pulsing);
    // Two events at the 20th minute: the one listed first wins, and it is a booking.
    EXPECT_NE(list.shown[0].detail.find("Bo booked 20'"), std::string::npos) << list.shown[0].detail;
    EXPECT_EQ(list.shown[1].id, "game-done");
    EXPECT_EQ(list.shown[1].badge, "Full time");
}

TEST(LiveNow, FlightsReadTheirStatusAndGoThreeHoursAfterLanding) {
    // landedAgo is in seconds before now; with nullopt the actual arrival stays unset, as for a
    // flight that has not landed.
    const auto flight = [](std::string status, std::optional<double> landedAgo) {
        signals::FlightStatus f;
        f.status = std::move(status);
        f.number = "KB12";
        f.date = "2025-06-15";
        f.departure = {.iata = "LHR", .city = "London", .scheduled = now.secondsSince1970 + 3600, .gate = "B4"};
        f.arrival = {.iata = "CDG", .city = "Paris"};
        if (landedAgo) f.arrival.actual = now.secondsSince1970 - *landedAgo;
        return f;
    };
    // One flight of three survives: 10801 seconds is one past the three hours a landed flight
    // stays, and the status "unknown" gives no row.
    const LiveList list = live({.flights = {flight("boarding", std::nullopt), flight("landed", 10800 + 1), flight("unknown", std::nullopt)}});
    ASSERT_EQ(list.shown.size(), 1u);
    const LiveItem& item = list.shown[0];
    EXPECT_EQ(item.title, "KB12 · LHR \u2192 CDG");
    EXPECT_EQ(item.badge, "Boarding");
    // The scheduled departure is 15:06:40 plus 3600 seconds, so 16:06:40, shown without its
    // seconds.
    EXPECT_EQ(item.detail, "Gate B4 · Departs 16:06");
    EXPECT_EQ(item.tone, StatusTone::warm);
    EXPECT_TRUE(item.pulsing);
    EXPECT_EQ(item.app, PanelApp::flights);
}

TEST(LiveNow, ParcelsNameTheirOwnerAndAStageLabelWhenNothingElseIsKnown) {
    // OLD and NEW differ by one second: a delivered parcel is still listed at exactly 86400
    // seconds after its update and gone at 86401. "notFound" and the unrecognised status give no
    // row either, which leaves three of six.
    const LiveList list = live({.parcels = {{.status = "transit", .number = "AB1", .carrier = "Post", .eta = now.secondsSince1970 + 86400},
                                            {.status = "delivered", .number = "OLD", .updated = now.secondsSince1970 - 86401},
                                            {.status = "delivered", .number = "NEW", .updated = now.secondsSince1970 - 86400, .eta = now.secondsSince1970},
                                            {.status = "exception", .number = "HELD"},
                                            {.status = "notFound", .number = "NF"},
                                            {.status = "nonsense", .number = "NS"}},
                                .parcelWho = {{"AB1", "Mum"}}});
    ASSERT_EQ(list.shown.size(), 3u);
    EXPECT_EQ(list.shown[0].id, "parcel-HELD"); // rank 2
    EXPECT_EQ(list.shown[0].detail, "Held up"); // neither carrier nor eta: the stage's label
    EXPECT_EQ(list.shown[1].id, "parcel-NEW");   // rank 3, and a delivered parcel shows no eta
    EXPECT_EQ(list.shown[1].detail, "Delivered");
    // parcelWho is keyed by the parcel's number, so the owner's name goes before AB1.
    EXPECT_EQ(list.shown[2].title, "Mum · AB1");
    // The eta is a day after Sunday 15:06:40, hence Monday at the same time.
    EXPECT_EQ(list.shown[2].detail, "Post · by Mon 15:06");
}

TEST(LiveNow, RowsGoByRankThenIdAndTheRestIsCounted) {
    LiveReads reads;
    for (int i = 0; i < 6; ++i) reads.parcels.push_back({.status = "attempted", .number = "P" + std::to_string(i)});
    reads.services.push_back({"svc", "Chat", "Slow to send", false});
    reads.flights.push_back({.status = "canceled", .number = "KB1", .date = "d", .departure = {.iata = "A", .city = "Here"}, .arrival = {.iata = "B"}});
    reads.games.push_back(game("g", 120));
    const LiveList list = live(reads);
    ASSERT_EQ(list.shown.size(), 6u);
    // Six parcels, a service, a flight and a game make nine rows; the limit of six leaves three to
    // count.
    EXPECT_EQ(list.more, 3);
    // At rank 1 a flight comes before a game, which comes before the parcels.
    EXPECT_EQ(list.shown[0].id, "flight-KB1|d");
    EXPECT_EQ(list.shown[1].id, "game-g");
    EXPECT_EQ(list.shown[2].id, "parcel-P0");
    // With room for 20 the same nine rows fit, so nothing is counted as left over and the service
    // shows up at the very end.
    EXPECT_EQ(live(reads, 20).more, 0);
    EXPECT_EQ(live(reads, 20).shown.back().id, "service-svc");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
