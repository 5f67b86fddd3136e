/*
 * Runs FocusRule and FocusGuardRule through a RuleFixture: a test sets options, state and
 * snapshot, calls pass with a chosen time and checks the alerts that come back. One fixture
 * carries what its rule has already announced from pass to pass, so the order of passes inside a
 * test matters and a new fixture starts from nothing. The expected keys hold the session's start
 * time, which ties an announcement to one session.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/rules/focus/FocusGuardRule.hpp"
#include "helpers/rules/focus/FocusRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// 25 minutes of "Essay" from 10:00.
HelperState::Focus essay() {
    // Neither pausedAt nor isStudy is set here, so tests that need them set them on the copy they
    // store in the state.
    return {.task = "Essay", .startedAt = clock(10, 0), .endsAt = clock(10, 25)};
}

// Gives the form in which a session's start appears in the keys. The cast to an integer keeps a
// decimal point out of the text.
std::string stampOf(core::Date date) {
    return std::to_string(static_cast<long long>(date.secondsSince1970));
}

TEST(FocusRule, AnnouncesTheStartAndTheEndOfEachSessionOnce) {
    RuleFixture focus(std::make_unique<FocusRule>());
    EXPECT_TRUE(focus.pass(clock(9, 59)).empty()) << "no session";
    focus.state.focus = essay();

    // Two seconds into the session, so the time left is 25 * 60 - 2 = 1498 seconds, not the full
    // length.
    const auto start = focus.pass(clock(10, 0, 2));
    ASSERT_EQ(start.size(), 1U);
    EXPECT_EQ(start[0].dedupeKey, "focus-" + stampOf(clock(10, 0)));
    EXPECT_EQ(start[0].lineKey, "focus.start");
    EXPECT_EQ(start[0].params, (TextMap{{"task", "Essay"}, {"left", Format::duration(25 * 60 - 2)}}));
    EXPECT_EQ(start[0].card.title, "Focus on Essay");
    EXPECT_EQ(start[0].validUntil.since(start[0].createdAt), 120);
    EXPECT_TRUE(focus.pass(clock(10, 10)).empty()) << "announced once";

    // The end is due at exactly 10:25. Its key still carries the start, 10:00, under a prefix of
    // its own.
    const auto end = focus.pass(clock(10, 25));
    ASSERT_EQ(end.size(), 1U);
    EXPECT_EQ(end[0].dedupeKey, "focus-end-" + stampOf(clock(10, 0)));
    EXPECT_EQ(end[0].lineKey, "focus.end");
    EXPECT_EQ(end[0].params, (TextMap{{"task", "Essay"}, {"focusEnded", "true"}}));
    EXPECT_EQ(end[0].card, (CardContent{.title = "Focus done: Essay",
                                        .body = "Nice work. Others can talk again.",
                                        .actions = {{"take5", "Take 5", {}}, {"dismiss", "OK", {}}}}));
    EXPECT_EQ(end[0].urgency, Urgency::normal);
    EXPECT_EQ(end[0].validUntil.since(end[0].createdAt), 600);
    EXPECT_TRUE(focus.pass(clock(10, 26)).empty()) << "ended once";

    // Moving the times of the same state object is enough to make a new session, even though the
    // task stays "Essay".
    focus.state.focus->startedAt = clock(11, 0);
    focus.state.focus->endsAt = clock(11, 30);
    EXPECT_EQ(keysOf(focus.pass(clock(11, 0))), std::vector<std::string>{"focus-" + stampOf(clock(11, 0))})
        << "a new session is announced again";
}

TEST(FocusRule, SessionsSeenLatePausedOrForStudy) {
    RuleFixture late(std::make_unique<FocusRule>());
    late.state.focus = essay();
    EXPECT_EQ(keysOf(late.pass(clock(10, 30))),
              std::vector<std::string>{"focus-end-" + stampOf(clock(10, 0))})
        << "first seen after its end: only the end";

    RuleFixture paused(std::make_unique<FocusRule>());
    paused.state.focus = essay();
    // With the pause at 10:05, the time left stays at 20 minutes up to 10:25. Counting from the
    // pass at 10:20 would give 5.
    paused.state.focus->pausedAt = clock(10, 5);
    const auto start = paused.pass(clock(10, 20));
    ASSERT_EQ(start.size(), 1U);
    EXPECT_EQ(start[0].params.at("left"), Format::duration(20 * 60)) << "counted back from the pause";
    EXPECT_TRUE(paused.pass(clock(10, 40)).empty()) << "no end while paused";
    // Lifting the pause leaves endsAt at 10:25, so at 10:41 the session is over and its end is
    // announced.
    paused.state.focus->pausedAt.reset();
    EXPECT_EQ(paused.pass(clock(10, 41)).size(), 1U);

    RuleFixture study(std::make_unique<FocusRule>());
    study.state.focus = essay();
    // The study flag silences both the start and the end in this rule, while the guard rule below
    // still watches study sessions.
    study.state.focus->isStudy = true;
    EXPECT_TRUE(study.pass(clock(10, 0)).empty());
    EXPECT_TRUE(study.pass(clock(10, 30)).empty());
}

TEST(FocusGuardRule, PointsOutEachDistractionOncePerRunningSession) {
    RuleFixture guard(std::make_unique<FocusGuardRule>());
    guard.options = {{"apps", R"(["OBS", "org.gnome.Chess"])"}};
    guard.state.focus = essay();
    const std::string session = "guard-" + stampOf(clock(10, 0)) + "-";
    // The steps share one guard and build on each other. "obs" matches the chosen "OBS" despite
    // the case, and the key takes the spelling of the front app. The last two steps name an app
    // already pointed out, once in other case, and stay silent.
    const struct {
        std::optional<std::string> front;
        core::Date now;
        std::vector<std::string> keys;
    } steps[] = {
        {{}, clock(10, 1), {}},
        {"org.gnome.TextEditor", clock(10, 2), {}},
        {"obs", clock(10, 3), {session + "obs"}},
        {"org.gnome.Chess", clock(10, 4), {session + "org.gnome.Chess"}},
        {"obs", clock(10, 5), {}},
        {"OBS", clock(10, 6), {}},
    };
    for (const auto& step : steps) {
        guard.snapshot.frontAppDesktopId = step.front;
        const auto alerts = guard.pass(step.now);
        EXPECT_EQ(keysOf(alerts), step.keys) << step.front.value_or("none");
        if (alerts.empty()) continue;
        const TextMap params{{"left", Format::duration(clock(10, 25).since(step.now))}, {"task", "Essay"}};
        EXPECT_EQ(alerts[0].params, params);
        EXPECT_EQ(alerts[0].card.title, "Still on Essay?");
    }

    // A later study session from 11:00 to 11:30.
    guard.snapshot.frontAppDesktopId = "org.gnome.Chess";
    // Chess was pointed out under the 10:00 session. The new start clears that, so the silence
    // that follows comes from the pause and then from the end.
    guard.state.focus = HelperState::Focus{.task = "Maths",
                                           .startedAt = clock(11, 0),
                                           .endsAt = clock(11, 30),
                                           .pausedAt = clock(11, 1),
                                           .isStudy = true};
    EXPECT_TRUE(guard.pass(clock(11, 2)).empty()) << "paused";
    guard.state.focus->pausedAt.reset();
    // The end time itself no longer belongs to the session.
    EXPECT_TRUE(guard.pass(clock(11, 30)).empty()) << "over";
    guard.options = {{"apps", "[]"}};
    EXPECT_TRUE(guard.pass(clock(11, 3)).empty()) << "no distractions chosen";
    // A plain name works as well as the JSON array used above.
    guard.options = {{"apps", "org.gnome.Chess"}};
    EXPECT_EQ(guard.pass(clock(11, 4)).size(), 1U) << "study sessions count too";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
