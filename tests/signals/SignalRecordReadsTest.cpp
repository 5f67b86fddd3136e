/*
 * Checks what the signal records work out from their own fields, without writing or reading any
 * JSON: times and progress, links found in text, keys and ids, display names, severities and
 * equality. Tests build their records with designated initializers and compare results with
 * literal values, so they share no state and need no order. Where many inputs test one rule, a
 * local Case table pairs them with the expected result and a loop runs through it.
 */
#include "signals/calendar/CalendarEvent.hpp"
#include "signals/calendar/FlightStatus.hpp"
#include "signals/calendar/VideoLink.hpp"
#include "signals/device/VolumeInfo.hpp"
#include "signals/web/FollowedFeed.hpp"
#include "signals/web/ParcelStatus.hpp"
#include "signals/scores/ScoreGame.hpp"
#include "signals/web/ServiceStatusFeed.hpp"
#include "signals/web/SiteTarget.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

TEST(FlightStatus, ProgressRunsFromTheBestDepartureToTheBestArrival) {
    FlightStatus flight{.number = "LH400", .date = "2025-06-01"};
    flight.departure = {.scheduled = 1000, .revised = 1100};
    flight.arrival = {.scheduled = 4000};
    EXPECT_EQ(flight.id(), "LH400|2025-06-01");
    EXPECT_EQ(flight.departure.best(), 1100);
    struct Case {
        double at;
        std::optional<double> progress;
    };
    // The flight runs from 1100, the revised departure, to 4000, so 2550 gives (2550 - 1100) /
    // 2900 = 0.5. Times before departure or after arrival are held at 0 and 1.
    for (const Case c : {Case{2550, 0.5}, Case{500, 0.0}, Case{5000, 1.0}}) {
        EXPECT_EQ(flight.progress(core::Date{c.at}), c.progress) << c.at;
    }
    FlightStatus noArrival = flight;
    noArrival.arrival = {};
    EXPECT_EQ(noArrival.progress(core::Date{2000}), std::nullopt);
    // The actual arrival replaces the scheduled 4000 and equals the best departure of 1100. A
    // flight of zero length has no progress, which also avoids a division by zero.
    FlightStatus sameSecond = flight;
    sameSecond.arrival.actual = 1100;
    EXPECT_EQ(sameSecond.progress(core::Date{2000}), std::nullopt);
    // An actual time wins even when it is earlier than the scheduled one, so best() ranks the
    // kinds of time and does not take the latest.
    EXPECT_EQ((FlightStatus::End{.scheduled = 1000, .actual = 900}.best()), 900);
    EXPECT_EQ(FlightStatus::End{}.best(), std::nullopt);
}

TEST(VideoLink, FindsTheFirstMeetingLinkByTextThenByService) {
    using Texts = std::vector<std::optional<std::string>>;
    struct Case {
        std::string name;
        Texts texts;
        std::optional<std::string> link;
    };
    // Text order decides first, then service order: Zoom wins over a Meet link that stands earlier
    // in the same text. Zoom keeps its query, while Meet is cut after the code. The scheme matches
    // in any case but is returned as written. In the last case the braces make the first match no
    // URL, and the search gives up without trying the valid link in the second text.
    const Case cases[] = {
        {"no texts", {}, std::nullopt},
        {"only absent texts", {std::nullopt, std::nullopt}, std::nullopt},
        {"a later text",
         {"Room 4", std::nullopt, "Join https://acme.webex.com/meet/ann now"},
         "https://acme.webex.com/meet/ann"},
        {"Zoom before Meet within one text",
         {"https://meet.google.com/abc-defg-hij or https://us02web.zoom.us/j/123?pwd=x"},
         "https://us02web.zoom.us/j/123?pwd=x"},
        {"a Meet code ends at its parameters",
         {"https://meet.google.com/abc-defg-hij?authuser=1"},
         "https://meet.google.com/abc-defg-hij"},
        {"a sentence's full stop stays", {"Call: https://zoom.us/j/42."}, "https://zoom.us/j/42."},
        {"markup ends the tail", {R"(<a href="https://zoom.us/j/42">x</a>)"}, "https://zoom.us/j/42"},
        {"a scheme in capitals", {"HTTPS://ZOOM.US/j/7"}, "HTTPS://ZOOM.US/j/7"},
        {"plain http", {"http://zoom.us/j/7"}, std::nullopt},
        {"a look-alike host", {"https://zoomXus/j/7 https://evilzoom.us.example.org/j/7"}, std::nullopt},
        {"an empty sub-host label", {"https://us02web..zoom.us/j/7 https://.zoom.us/j/8"}, std::nullopt},
        {"Teams outside its meeting path", {"https://teams.microsoft.com/l/channel/1"}, std::nullopt},
        {"Teams meetings, work and personal",
         {"https://teams.microsoft.com/l/meetup-join/19%3ameeting", "https://teams.live.com/meet/9"},
         "https://teams.microsoft.com/l/meetup-join/19%3ameeting"},
        {"FaceTime",
         {"https://facetime.apple.com/join#v=1&p=abc"},
         "https://facetime.apple.com/join#v=1&p=abc"},
        {"a match that is no URL ends the search",
         {"https://zoom.us/j/{7}", "https://zoom.us/j/8"},
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoLink::find(c.texts), c.link) << c.name;
}

TEST(ScoreEvent, IsKnownAcrossReadingsByItsKey) {
    const ScoreEvent goal{.type = "goal", .side = "home", .player = "Ada", .minute = 67};
    // The last part of the key is the extra minute, written as 0 when there is none, although
    // minuteText() leaves it out.
    EXPECT_EQ(goal.key(), "goal-home-Ada-67-0");
    EXPECT_EQ(goal.minuteText(), "67'");
    EXPECT_TRUE(goal.isGoal());
    const ScoreEvent card{.type = "yellow", .side = "away", .player = "Bo", .minute = 90, .extra = 3};
    EXPECT_EQ(card.key(), "yellow-away-Bo-90-3");
    EXPECT_EQ(card.minuteText(), "90+3'");
    EXPECT_TRUE(card.isCard());
    // A type that is not recognised counts as a card.
    EXPECT_TRUE((ScoreEvent{.type = "something new"}.isCard()));
}

TEST(ScoreGame, MergesIncomingGamesInPlaceOrAtTheEnd) {
    const auto game = [](std::string id, std::int64_t homeGoals) {
        return ScoreGame{.id = std::move(id), .score = {.home = homeGoals}};
    };
    const std::vector<ScoreGame> games{game("a", 0), game("b", 0), game("c", 0)};
    EXPECT_EQ(ScoreGame::merged(games, {}), games);
    // The new b takes the old one's place, so existing games keep their order. The unknown d goes
    // to the end although it came in first.
    EXPECT_EQ(ScoreGame::merged(games, {game("d", 1), game("b", 2)}),
              (std::vector{game("a", 0), game("b", 2), game("c", 0), game("d", 1)}));
    EXPECT_EQ(ScoreGame{}.sportName(), "soccer");
    EXPECT_EQ((ScoreGame{.sport = "hockey"}.sportName()), "hockey");
    // An empty event list differs from an absent one, so code must not swap one for the other.
    EXPECT_NE((ScoreGame{.events = std::vector<ScoreEvent>{}}), ScoreGame{});
}

TEST(ParcelStatus, ReadsItsStageFromTheTextItWasSent) {
    const auto outForDelivery = ParcelStatus::at(ParcelStage::outForDelivery, "1");
    EXPECT_EQ(outForDelivery.status, "outForDelivery");
    EXPECT_FALSE(outForDelivery.stale);
    EXPECT_EQ(outForDelivery.stage(), ParcelStage::outForDelivery);
    // The stage is matched by exact text, so a capital letter is enough to make it unknown, which
    // is not final.
    EXPECT_EQ((ParcelStatus{.status = "Delivered"}.stage()), ParcelStage::unknown);
    EXPECT_FALSE(isFinal(ParcelStage::unknown));
    EXPECT_TRUE(isFinal(ParcelStage::delivered));
    EXPECT_TRUE(isFinal(ParcelStage::exception));
    // Staleness takes part in equality, so two parcels that differ only in it are unequal.
    EXPECT_NE((ParcelStatus{.number = "1", .stale = true}), (ParcelStatus{.number = "1"}));
}

TEST(ServiceStatusFeed, FindsAReportByItsExactId) {
    // Both services share an id to show that the first one in the list is returned.
    const ServiceStatusFeed feed{
        .services = {{.id = "mail", .name = "first"}, {.id = "mail", .name = "second"}}};
    EXPECT_EQ(feed.report("mail")->name, "first");
    EXPECT_EQ(feed.report("Mail"), std::nullopt);
    // An unknown state ranks no worse than ok, so it cannot raise the severity by itself.
    EXPECT_EQ(severity(ServiceState::unknown), severity(ServiceState::ok));
    EXPECT_LT(severity(ServiceState::ok), severity(ServiceState::degraded));
    EXPECT_LT(severity(ServiceState::partial), severity(ServiceState::major));
}

TEST(SignalRecords, NameThemselvesForLists) {
    struct Case {
        SiteTarget target;
        std::string name;
    };
    // A label comes first, an empty label falls back to the host, and a port target without a
    // label adds its port to the host.
    const Case cases[] = {
        {{.kind = SiteTarget::Kind::web,
          .label = "Shop",
          .url = "https://shop.example.org",
          .host = "shop.example.org"},
         "Shop"},
        {{.kind = SiteTarget::Kind::web,
          .label = "",
          .url = "https://shop.example.org",
          .host = "shop.example.org"},
         "shop.example.org"},
        {{.kind = SiteTarget::Kind::port, .url = "tcp://db.lan:5432", .host = "db.lan", .port = 5432},
         "db.lan:5432"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.target.name(), c.name) << c.target.url;

    // The id is the path alone, without the file scheme and the closing slash.
    EXPECT_EQ((VolumeInfo{.url = "file:///media/me/Backup/"}.id()), "/media/me/Backup");
    // From 9 to 10.5 hours is 1.5 * 3600 = 5400 seconds.
    EXPECT_EQ((CalendarEvent{.start = core::Date{9 * 3600}, .end = core::Date{10.5 * 3600}}.duration()),
              5400);
    const FollowedFeed labelled{.label = "Mine", .url = "https://example.org/feed"};
    // The label counts for equality but not for the id, which is the URL.
    EXPECT_NE(labelled, (FollowedFeed{.url = "https://example.org/feed"}));
    EXPECT_EQ(labelled.id(), "https://example.org/feed");
    EXPECT_EQ(core::enumFromId<FollowedFeed::Kind>("Video"), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
