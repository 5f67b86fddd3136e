/*
 * Runs FlightRule through a flight's life, from the evening before to landing, and checks which
 * stages it tells at which moment. FlightScene holds one flight; its at() copies that flight into
 * the fixture's snapshot, runs a pass and reduces the alerts to their stages. Tests that need the
 * whole alert call rule.pass themselves, and then have to copy an edited flight into the snapshot
 * first. The rule remembers between passes, so the order of calls within a scene matters, and a
 * new scene starts with nothing told. Times without a day offset fall on 2026-12-18, the day
 * before the flight's date.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/inputs/FlightTrip.hpp"
#include "helpers/rules/travel/FlightRule.hpp"
#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;
using signals::FlightStatus;

// A flight status holds its times as plain seconds, so this turns a fixture clock time into that
// number. A dayOffset of 1 is the day LH123 leaves.
double at(int hour, int minute, int dayOffset = 0) {
    return clock(hour, minute, 0, dayOffset).secondsSince1970;
}

// LH 123 from Frankfurt to Lisbon, leaving tomorrow at 17:00 and landing at 20:00 (UTC).
FlightStatus lh123() {
    FlightStatus f;
    f.status = "scheduled";
    f.number = "LH123";
    f.date = "2026-12-19";
    // The offset counts minutes and is added for display only: 17:00 with 60 is told as 18:00,
    // while the rule's own deadlines count from the unshifted time.
    f.departure = {.iata = "FRA", .city = "Frankfurt", .scheduled = at(17, 0, 1), .offset = 60};
    f.arrival = {.iata = "LIS", .city = "", .scheduled = at(20, 0, 1)};
    return f;
}

// Keeps the order of the alerts, so comparisons check the order as well as the stages. An alert
// without a stage makes at() throw, which fails the test rather than passing unnoticed.
std::vector<std::string> stagesOf(const std::vector<HelperAlert>& alerts) {
    std::vector<std::string> stages;
    for (const auto& a : alerts) stages.push_back(a.params.at("stage"));
    return stages;
}

// One rule with its memory, and one flight that a test edits between passes. The edits reach the
// rule only when the flight is copied into the snapshot.
struct FlightScene {
    RuleFixture rule{std::make_unique<FlightRule>()};
    FlightStatus flight = lh123();

    // Replaces the whole flight list on each call, so a change to flight counts from the next call
    // on. Inside the struct this name hides the free at() that gives seconds.
    std::vector<std::string> at(core::Date now) {
        rule.snapshot.flights = {flight};
        return stagesOf(rule.pass(now));
    }
};

TEST(FlightRule, TheEveningBeforeGivesTomorrowAndCheckIn) {
    FlightScene scene;
    // Departure is tomorrow at 17:00, so 16:59 is 24 h and 1 min ahead, just outside the check-in
    // window; 17:30 is 23.5 h ahead and inside it.
    EXPECT_EQ(scene.at(clock(16, 59)), (std::vector<std::string>{})) << "before 18:00 and more than 24 h ahead";
    EXPECT_EQ(scene.at(clock(17, 30)), std::vector<std::string>{"checkin"}) << "within 24 h";
    // The snapshot still holds the flight from the last scene.at(), so the pass can be run
    // directly to get whole alerts. Check-in was already told at 17:30, which leaves only the
    // evening line.
    const auto alerts = scene.rule.pass(clock(19, 0));
    EXPECT_EQ(stagesOf(alerts), (std::vector<std::string>{"tomorrow"}));
    EXPECT_EQ(alerts[0].params.at("departs"), FlightRule::local(at(17, 0, 1), 60, scene.rule.context(clock(19, 0))));
    EXPECT_EQ(alerts[0].params.at("to"), "LIS") << "the code stands in for a missing city";
    EXPECT_EQ(alerts[0].lineKey, "helper.flight.tomorrow");

    // The same evening both come in one pass for a flight seen first then.
    FlightScene fresh;
    fresh.rule.snapshot.flights = {fresh.flight};
    const auto both = fresh.rule.pass(clock(19, 0));
    // The order is part of the check: the evening line comes first, so check-in is at index 1
    // below.
    EXPECT_EQ(stagesOf(both), (std::vector<std::string>{"tomorrow", "checkin"}));
    EXPECT_EQ(both[1].card.title, "Check-in for LH123 is usually open now");
    EXPECT_EQ(scene.at(clock(20, 0)), (std::vector<std::string>{})) << "each once";
}

// A delay is first told from 15 minutes, and again only when it is at least 10 minutes more than
// the last one told. With 15 told, 20 and 24 stay silent and 25 speaks.
TEST(FlightRule, AnnouncesDelaysThatGrowByTenMinutes) {
    const struct {
        std::vector<int> delays;
        std::vector<bool> told;
    } cases[] = {
        {{15, 20, 24, 25}, {true, false, false, true}},
        {{40}, {true}},
        {{-10, 14}, {false, false}},
        {{30, 10, 35}, {true, false, false}}, // a shrinking delay keeps the one told
    };
    for (const auto& c : cases) {
        // A new scene for each row, because the last delay told is remembered. Within a row the
        // passes are a minute apart and share that memory.
        FlightScene scene;
        for (std::size_t i = 0; i < c.delays.size(); ++i) {
            scene.flight.departure.revised = at(17, 0, 1) + c.delays[i] * 60;
            // The morning of the day before is too early for the evening line or check-in, so a
            // delay is the only thing these passes could tell.
            const auto stages = scene.at(clock(10, static_cast<int>(i)));
            EXPECT_EQ(stages == std::vector<std::string>{"delayed"}, c.told[i]) << c.delays[i];
        }
    }
    FlightScene scene;
    scene.flight.departure.revised = at(17, 40, 1);
    scene.rule.snapshot.flights = {scene.flight};
    const auto alerts = scene.rule.pass(clock(10, 0));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].params.at("minutes"), "40");
}

TEST(FlightRule, AnnouncesTheGateWithinSixHoursAndEveryChange) {
    FlightScene scene;
    scene.flight.departure.gate = "A12";
    // This scene's first pass comes on the day of departure, and the empty result also shows that
    // neither the evening line nor check-in is told this late.
    EXPECT_EQ(scene.at(clock(10, 0, 0, 1)), (std::vector<std::string>{})) << "seven hours ahead";
    scene.rule.snapshot.flights = {scene.flight};
    // 11:01 is 5 h 59 min before departure, just inside the six hours.
    const auto first = scene.rule.pass(clock(11, 1, 0, 1));
    ASSERT_EQ(stagesOf(first), std::vector<std::string>{"gate"});
    EXPECT_EQ(first[0].card.title, "LH123: gate A12");
    // No terminal is known yet, so the body gives the departure time; once a terminal is set, the
    // body names that instead.
    EXPECT_EQ(first[0].card.body, "Departs " + first[0].params.at("departs"));
    scene.flight.departure.gate = "B3";
    scene.flight.departure.terminal = "1";
    EXPECT_EQ(scene.at(clock(12, 0, 0, 1)), std::vector<std::string>{"gateChange"});
    // Going back to A12 counts as a change because the gate is compared with the last one told,
    // B3, and not with every gate told before.
    scene.flight.departure.gate = "A12";
    scene.flight.status = "boarding";
    scene.rule.snapshot.flights = {scene.flight};
    const auto back = scene.rule.pass(clock(16, 30, 0, 1));
    // One pass can tell two stages for the same flight; the gate change comes before boarding.
    ASSERT_EQ(stagesOf(back), (std::vector<std::string>{"gateChange", "boarding"}));
    EXPECT_EQ(back[0].card.body, "Terminal 1");
    EXPECT_EQ(back[1].card.body, "Gate A12");
    EXPECT_EQ(back[1].urgency, Urgency::urgent);
    EXPECT_EQ(back[1].params.at("gate"), "A12") << "the earlier alert's keys stay in the map";
}

// The flight lasts twelve hours, 08:00 to 20:00, so each progress figure below can be worked out
// from the time of the pass.
TEST(FlightRule, TakesOffThenTellsProgressEveryTwoHoursThenLands) {
    FlightScene scene;
    scene.flight.departure.scheduled = at(8, 0);
    scene.flight.arrival.scheduled = at(20, 0);
    scene.flight.departure.actual = at(8, 0);
    EXPECT_EQ(scene.at(clock(7, 59)), (std::vector<std::string>{})) << "an actual time still to come";
    EXPECT_EQ(scene.at(clock(8, 1)), std::vector<std::string>{"departed"});
    EXPECT_EQ(scene.at(clock(9, 30)), (std::vector<std::string>{})) << "two hours after take-off first";
    scene.rule.snapshot.flights = {scene.flight};
    const auto enroute = scene.rule.pass(clock(10, 1));
    ASSERT_EQ(stagesOf(enroute), std::vector<std::string>{"enroute"});
    // At 10:01, 121 of 720 minutes have passed, which is 16.8 % and rounds to 17. The 599 minutes
    // left are told as 10 h.
    EXPECT_EQ(enroute[0].params.at("percent"), "17");
    EXPECT_EQ(enroute[0].params.at("left"), "10 h");
    EXPECT_EQ(enroute[0].card.title, "LH123: 10 h to LIS");
    EXPECT_EQ(scene.at(clock(11, 0)), (std::vector<std::string>{}));
    // 675 of 720 minutes are 93.75 %. More than two hours have passed since the last progress
    // line, so only the share flown holds this one back.
    EXPECT_EQ(scene.at(clock(19, 15)), (std::vector<std::string>{})) << "past 92 % of the way";
    // The status alone is enough for a landing here, as no actual arrival time is set.
    scene.flight.status = "landed";
    EXPECT_EQ(scene.at(clock(20, 0)), std::vector<std::string>{"landed"});
    EXPECT_EQ(scene.at(clock(20, 5)), (std::vector<std::string>{}));

    FlightScene landedFirst;
    // The other way round: an actual arrival in the past is enough although the status still says
    // scheduled and no take-off was ever seen.
    landedFirst.flight.arrival.actual = at(7, 0);
    EXPECT_EQ(landedFirst.at(clock(8, 0)), std::vector<std::string>{"landed"});
}

TEST(FlightRule, WhatWasToldStaysToldInALaterRun) {
    FlightScene scene;
    scene.flight.departure.scheduled = at(8, 0);
    scene.flight.arrival.scheduled = at(20, 0);
    scene.flight.departure.actual = at(8, 0);
    EXPECT_EQ(scene.at(clock(8, 1)), std::vector<std::string>{"departed"});
    // What kept() returns may be empty, so it is checked before it is dereferenced for recall().
    const auto kept = scene.rule.rule->kept();
    ASSERT_TRUE(kept);

    FlightScene again;
    again.flight = scene.flight;
    // The memory has to be recalled before the first pass, or the take-off would be told a second
    // time.
    again.rule.rule->recall(*kept);
    EXPECT_EQ(again.at(clock(8, 30)), (std::vector<std::string>{})) << "took off once, told once";
    again.flight.status = "landed";
    EXPECT_EQ(again.at(clock(20, 0)), std::vector<std::string>{"landed"}) << "news it never told still comes";

    FlightScene unreadable;
    unreadable.flight = scene.flight;
    // Text that can't be read leaves the rule with nothing remembered, so the take-off is told as
    // if for the first time; it doesn't stop the rule.
    unreadable.rule.rule->recall("not what it wrote");
    EXPECT_EQ(unreadable.at(clock(8, 30)), std::vector<std::string>{"departed"});
}

TEST(FlightRule, CancellationAndDiversionComeOnceAndNameWhoseFlight) {
    FlightScene scene;
    // The trip carries the same number and date as lh123(), and its last field is whose flight it
    // is, which the title then names.
    scene.rule.options = {
        {"trips", FlightTrip::encode({{core::Uuid::random(), "LH123", "2026-12-19", std::string("Mum")}})}};
    scene.flight.status = "canceled";
    scene.rule.snapshot.flights = {scene.flight};
    const auto canceled = scene.rule.pass(clock(9, 0));
    ASSERT_EQ(stagesOf(canceled), std::vector<std::string>{"canceled"});
    EXPECT_EQ(canceled[0].card.title, "Mum's flight LH123 was canceled");
    EXPECT_EQ(canceled[0].params.at("flightNumber"), "LH123");
    // The key joins number, date, stage and the minute of the pass, counted as whole minutes since
    // 1970, so the same stage told in another minute gets another key.
    EXPECT_EQ(canceled[0].dedupeKey, "flight-LH123|2026-12-19-canceled-" + std::to_string(static_cast<long long>(at(9, 0) / 60)));
    EXPECT_EQ(scene.at(clock(9, 1)), (std::vector<std::string>{})) << "then like any flight";
    scene.flight.status = "diverted";
    EXPECT_EQ(scene.at(clock(9, 2)), std::vector<std::string>{"diverted"});

    FlightScene noTime;
    // Boarding is told only ahead of a known departure; with no scheduled time there is nothing to
    // measure from.
    noTime.flight.departure.scheduled.reset();
    noTime.flight.status = "boarding";
    EXPECT_EQ(noTime.at(clock(9, 0)), (std::vector<std::string>{})) << "no scheduled departure: nothing before it";
}

// The alerts' titles read in the user's language, someone's flight named as the language names it.
TEST(FlightRule, TheAlertsReadInTheUsersLanguage) {
    const struct {
        const char* language;
        const char* canceled;
    } cases[] = {{"de", "Flug LH123 von Mum gestrichen"},
                 {"ja", "MumのLH123便は欠航になりました"},
                 {"ru", "Рейс LH123: Mum — отменён"}};
    for (const auto& c : cases) {
        // Declared before the scene and in scope until the titles are compared, so the pass and
        // the checks both run under the row's language.
        const content::test::ShippedLanguage shown(c.language);
        FlightScene scene;
        scene.rule.options = {
            {"trips", FlightTrip::encode({{core::Uuid::random(), "LH123", "2026-12-19", std::string("Mum")}})}};
        scene.flight.status = "canceled";
        scene.rule.snapshot.flights = {scene.flight};
        const auto canceled = scene.rule.pass(clock(9, 0));
        ASSERT_EQ(canceled.size(), 1U) << c.language;
        EXPECT_EQ(canceled[0].card.title, c.canceled) << c.language;
    }
}

TEST(FlightRule, ShowsTimesInTheAirportsZone) {
    RuleFixture rule{std::make_unique<FlightRule>()};
    const auto context = rule.context(clock(9, 0));
    EXPECT_EQ(FlightRule::local(std::nullopt, 60, context), "");
    // Without an offset the time is shown as the context shows it, unshifted. An offset of 5000
    // minutes, over 83 hours, is treated the same way, while 90 turns 17:00 into 18:30.
    EXPECT_EQ(FlightRule::local(at(17, 0), std::nullopt, context), context.time(clock(17, 0)));
    EXPECT_EQ(FlightRule::local(at(17, 0), 5000, context), context.time(clock(17, 0))) << "no zone that far";
    EXPECT_EQ(FlightRule::local(at(17, 0), 90, context), context.time(clock(18, 30)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
