/*
 * Plays timed passes through the break, eye-rest and bedtime rules and compares the alerts that
 * come out. The break and eye rules build up activity from one pass to the next, so their moments
 * must run in order on one fixture. The bedtime rule goes by the clock and the chosen days, and
 * remembers the nudge it gave. Idle time and calls reach the rules through the snapshot, while
 * options, breaks and the day of the last check-in are set on the fixture.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/wellbeing/BedtimeRule.hpp"
#include "helpers/rules/wellbeing/BreakRule.hpp"
#include "helpers/rules/wellbeing/EyesRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// Whole seconds, as in the rules' keys; std::to_string on the double itself would add six
// decimals.
std::string stampOf(core::Date date) {
    return std::to_string(static_cast<long long>(date.secondsSince1970));
}

// One pass: its time, what the snapshot says then, and the exact keys expected back. Leaving out
// idle means the user is active, and leaving out keys means the pass must stay silent.
struct Moment {
    core::Date now;
    double idle = 0;
    bool call = false;
    std::vector<std::string> keys = {}; // given at this pass
};

// Idle time and call are set anew for each moment, so neither leaks into the next. The last values
// stay in the snapshot afterwards and the rule keeps its memory, so a test can go on with another
// play() or a plain pass.
void play(RuleFixture& rule, const std::vector<Moment>& moments, const char* name) {
    for (const Moment& m : moments) {
        rule.snapshot.idleSeconds = m.idle;
        rule.snapshot.call = m.call;
        EXPECT_EQ(keysOf(rule.pass(m.now)), m.keys) << name << " at " << m.now.secondsSince1970;
    }
}

TEST(BreakRule, OneBreakPerStreakOfActivity) {
    // A break is keyed by the start of its streak. In the first row the first pass comes at
    // 9:00:10 with 10 s idle, so the streak counts from 9:00:00 and the break is due at 9:50:00,
    // not yet at 9:49:59.
    const std::string nine = "brk-" + stampOf(clock(9, 0));
    // Being idle for 300 s ends a streak, 240 s does not. The next active pass then sets the new
    // start, so 10:01 leads to 10:51. A call just delays the alert: due at 9:50, it comes at 10:12
    // and still bears the 9:00 key.
    const struct {
        const char* name;
        std::vector<Moment> moments;
    } cases[] = {
        {"a break after the stretch, once",
         {{clock(9, 0, 10), 10}, {clock(9, 49, 59)}, {clock(9, 50), 0, false, {nine}}, {clock(9, 55)}}},
        {"five minutes away start a new streak",
         {{clock(9, 0)},
          {clock(9, 50), 0, false, {nine}},
          {clock(10, 0), 300},
          {clock(10, 1)},
          {clock(10, 51), 0, false, {"brk-" + stampOf(clock(10, 1))}}}},
        {"four minutes idle keep the streak",
         {{clock(9, 0)}, {clock(9, 30), 240}, {clock(9, 50), 0, false, {nine}}}},
        {"a call holds the alert back",
         {{clock(9, 0)},
          {clock(9, 50), 0, true},
          {clock(10, 10), 0, true},
          {clock(10, 12), 0, false, {nine}}}},
    };
    for (const auto& c : cases) {
        RuleFixture brk(std::make_unique<BreakRule>());
        // The check-in is off so that it cannot take the place of a break.
        brk.options = {{"after", "50 min"}, {"checkIn", "false"}};
        play(brk, c.moments, c.name);
    }

    RuleFixture brk(std::make_unique<BreakRule>());
    brk.options = {{"after", "50 min"}, {"checkIn", "false"}};
    brk.snapshot.idleSeconds = 0;
    EXPECT_TRUE(brk.pass(clock(9, 0)).empty());
    // 52 min 30 s of activity is told as 52, cut and not rounded.
    const auto alerts = brk.pass(clock(9, 52, 30));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].params, (TextMap{{"minutes", "52"}}));
    EXPECT_EQ(alerts[0].card.body, "You've been at it for 52 min.");
    EXPECT_EQ(alerts[0].urgency, Urgency::low);

    // The break is set by hand. It closes the 9:00 streak, so after the reset the 10:01 pass
    // starts a new one, and the next alert is due 50 minutes later at 10:51.
    brk.state.onBreakUntil = clock(10, 5);
    EXPECT_TRUE(brk.pass(clock(10, 0)).empty()) << "on a break";
    brk.state.onBreakUntil.reset();
    EXPECT_TRUE(brk.pass(clock(10, 1)).empty());
    EXPECT_EQ(keysOf(brk.pass(clock(10, 51))), std::vector<std::string>{"brk-" + stampOf(clock(10, 1))})
        << "the break ended the streak";
}

TEST(BreakRule, AfterTwoHoursAsksOnceADayInsteadOfTheBreak) {
    RuleFixture brk(std::make_unique<BreakRule>());
    brk.options = {{"after", "60 min"}, {"checkIn", "true"}};
    // At 10:10 the streak is 2 h 20 min old and past the 60 min for a break as well, but the
    // check-in alone comes. The break does not follow at 10:11 either.
    play(brk, {{clock(7, 50)}, {clock(10, 10), 0, false, {"care-2026-12-18"}}, {clock(10, 11)}}, "check-in");

    // Idle for 300 s at 7:00 ends the streak of the day before, so the new one counts from 7:50.
    // The new date also allows another check-in.
    play(brk, {{clock(7, 0, 0, 1), 300}, {clock(7, 50, 0, 1)}}, "the next morning");
    const auto asked = brk.pass(clock(10, 0, 0, 1));
    ASSERT_EQ(asked.size(), 1U);
    const HelperAlert& care = asked[0];
    EXPECT_EQ(care.dedupeKey, "care-2026-12-19");
    EXPECT_EQ(care.urgency, Urgency::low);
    EXPECT_EQ(care.lineKey, "care.ask");
    // Lengths go to the nearest half hour: 130 min reads "2 h", while the 140 min in the last case
    // of this test read "2 h 30 min".
    EXPECT_EQ(care.params, (TextMap{{"duration", "2 h"}, {"care", "true"}})) << "2 h 10 min is about 2";
    EXPECT_EQ(care.card,
              (CardContent{.title = "you good? you've been heads-down for 2 h",
                           .actions = {{"careGood", "All good", {}}, {"careNotReally", "Not really", {}}}}));

    // The streak from 11:05 again reaches 2 h 20 min, but the day's check-in is spent, so the
    // ordinary break gets its turn.
    play(brk,
         {{clock(11, 0, 0, 1), 300},
          {clock(11, 5, 0, 1)},
          {clock(13, 25, 0, 1), 0, false, {"brk-" + stampOf(clock(11, 5, 0, 1))}}},
         "asked today: the break");

    RuleFixture answered(std::make_unique<BreakRule>());
    answered.options = {{"after", "60 min"}, {"checkIn", "true"}};
    // The day stored in the state is enough to stop the check-in, even for a new rule that has
    // asked nothing itself.
    answered.state.careAskedDay = "2026-12-18";
    play(answered, {{clock(8, 0)}, {clock(10, 20), 0, false, {"brk-" + stampOf(clock(8, 0))}}},
         "answered one today");

    RuleFixture longer(std::make_unique<BreakRule>());
    // The break would not be due before 11:00, so the check-in at 10:20 does not wait for the
    // after option.
    longer.options = {{"after", "3 h"}, {"checkIn", "true"}};
    longer.snapshot.idleSeconds = 0;
    EXPECT_TRUE(longer.pass(clock(8, 0)).empty());
    EXPECT_EQ(longer.pass(clock(10, 20)).at(0).params.at("duration"), "2 h 30 min");
}

TEST(EyesRule, PromptsAfterTheActiveTimeCountingAtMostAMinuteAGap) {
    // The prompt needs 1200 s of counted activity. Nineteen active passes and a last gap of 60 s
    // reach it; eighteen and 59 s make 1139 and do not. A gap of 600 s adds 60. A pass at 150 s
    // idle adds nothing but keeps the count, while one at 300 s drops the five minutes before it,
    // leaving at most 15 at the end.
    const struct {
        const char* name;
        std::vector<double> idles; // one pass a minute after the first
        double lastGap;            // before the last pass, active
        bool prompts;
    } cases[] = {
        {"twenty active minutes", std::vector<double>(19, 0), 60, true},
        {"a ten-minute sleep counts a minute", std::vector<double>(19, 0), 600, true},
        {"nineteen minutes and a bit", std::vector<double>(18, 0), 59, false},
        {"idle from two to five minutes neither counts nor resets",
         [] {
             auto idles = std::vector<double>(19, 0);
             idles.insert(idles.begin() + 5, 150);
             return idles;
         }(),
         60, true},
        {"five minutes away start again",
         [] {
             auto idles = std::vector<double>(19, 0);
             idles.insert(idles.begin() + 5, 300);
             return idles;
         }(),
         60, false},
    };
    for (const auto& c : cases) {
        RuleFixture eyes(std::make_unique<EyesRule>());
        eyes.options = {{"every", "20 min"}};
        EXPECT_TRUE(eyes.pass(at()).empty()) << "the first pass starts the clock";
        double seconds = 0;
        for (double idle : c.idles) {
            eyes.snapshot.idleSeconds = idle;
            EXPECT_TRUE(eyes.pass(at(seconds += 60)).empty()) << c.name << " at " << seconds;
        }
        eyes.snapshot.idleSeconds = 0;
        // seconds now holds the time of the prompt, and the key is built from that, unlike a
        // break's key, which holds the start of the streak.
        const auto alerts = eyes.pass(at(seconds += c.lastGap));
        ASSERT_EQ(alerts.size(), c.prompts ? 1U : 0U) << c.name;
        if (!c.prompts) continue;
        EXPECT_EQ(alerts[0].dedupeKey, "eyes-" + stampOf(at(seconds)));
        EXPECT_EQ(alerts[0].card.countdown, 20);
        EXPECT_EQ(alerts[0].card.title, "Look far away");
        EXPECT_EQ(alerts[0].lineKey, "helper.eyes");
        EXPECT_TRUE(alerts[0].params.empty());
        EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 120);
        EXPECT_TRUE(eyes.pass(at(seconds + 60)).empty()) << "the count starts again";
    }
}

TEST(BedtimeRule, TwoNudgesEachOnceDuringTheirTwentyMinutes) {
    const std::string first = "bed-2026-12-18-first";
    const std::string second = "bed-2026-12-18-second";
    // For a 23:00 bedtime the first nudge is open from 23:00 to 23:20 and the second from 23:30 to
    // 23:50, with each end excluded. A 00:30 bedtime still belongs to the evening before: at 0:35
    // on Saturday the 19th it is Fri that must be chosen, while the key bears the 19th.
    const struct {
        std::string bedtime;
        std::string days;
        core::Date now;
        std::vector<std::string> keys;
    } cases[] = {
        {"23:00", "Fri", clock(22, 59, 59), {}},
        {"23:00", "Fri", clock(23, 0), {first}},
        {"23:00", "Fri", clock(23, 19, 59), {first}},
        {"23:00", "Fri", clock(23, 20), {}},
        {"23:00", "Fri", clock(23, 30), {second}},
        {"23:00", "Fri", clock(23, 49), {second}},
        {"23:00", "Fri", clock(23, 50), {}},
        {"23:00", "Mon, Thu", clock(23, 0), {}},
        {"00:30", "Fri", clock(0, 35, 0, 1), {"bed-2026-12-19-first"}},
        {"00:30", "Sat", clock(0, 35, 0, 1), {}},
        {"23:50", "Sat", clock(0, 20, 0, 1), {"bed-2026-12-19-second"}},
        {"23:50", "Fri", clock(0, 20, 0, 1), {}},
        {"", "Thu", clock(0, 5), {"bed-2026-12-18-first"}},
        {"23:00", "", clock(23, 0), {}},
    };
    for (const auto& c : cases) {
        RuleFixture bed(std::make_unique<BedtimeRule>());
        bed.options = {{"at", c.bedtime}, {"days", c.days}};
        const auto alerts = bed.pass(c.now);
        EXPECT_EQ(keysOf(alerts), c.keys) << c.bedtime << " " << c.days << " " << c.now.secondsSince1970;
        if (alerts.empty()) continue;
        // The card gives the time of the nudge, not the bedtime. Taking the text from the rule's
        // own context keeps the test from fixing how times are written.
        const std::string time = bed.context(c.now).time(c.now);
        EXPECT_EQ(alerts[0].params, (TextMap{{"time", time}}));
        EXPECT_EQ(alerts[0].card.body, "It's " + time + ". Time to wind down.");
        EXPECT_TRUE(bed.pass(c.now.adding(5)).empty()) << "each nudge once a night";
    }

    RuleFixture away(std::make_unique<BedtimeRule>());
    away.options = {{"at", "23:00"}, {"days", "Fri"}};
    away.snapshot.idleSeconds = 300;
    EXPECT_TRUE(away.pass(clock(23, 0)).empty()) << "nobody at the computer";
    away.snapshot.idleSeconds = 0;
    // 23:25 lies between the two windows, so the returning user finds neither nudge open.
    EXPECT_TRUE(away.pass(clock(23, 25)).empty()) << "a nudge missed while away is not given later";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
