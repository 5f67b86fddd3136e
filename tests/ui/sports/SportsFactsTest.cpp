/*
 * Pins down what the match views show from a score feed's data: team colours, crest outlines,
 * sport names, scoreboard and row texts, event lists and local dates. Nearly every test walks a
 * table of inputs and expected outputs, with the row's input or name printed when a check fails.
 * The match tests share one builder for their games and follow one path: a game and a moment give
 * a phase, and that phase then decides badge, title, clock and progress. Times are fixed numbers
 * passed in as now, so no result here depends on the day the tests run.
 */
#include "ui/fixtures/BerlinDays.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/sports/CrestPictures.hpp"
#include "ui/sports/MatchFacts.hpp"
#include "ui/sports/SportLabel.hpp"
#include "ui/sports/SportsClock.hpp"
#include "ui/sports/TeamKit.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using Phase = signals::ScoreGame::Phase;
using signals::ScoreEvent;
using signals::ScoreGame;

// Each game carries the score 2–1, even one that is postponed or not yet started, so a title
// without numbers shows that the phase hid them. The feed's minute, the fetch time and the events
// stay unset; a test that needs them fills them in afterwards. No sport given counts as football.
ScoreGame game(ScoreGame::Status status, double start = 1'800'000'000, std::optional<std::string> sport = std::nullopt) {
    ScoreGame g;
    g.id = "g";
    g.league = "PL";
    g.sport = std::move(sport);
    g.start = start;
    g.status = status;
    g.home = {.id = "h", .name = "Harbour City", .shortName = "Harbour", .tla = "HAR"};
    g.away = {.id = "a", .name = "Hill Rovers", .shortName = "Hill", .tla = "HIL"};
    g.score = {2, 1};
    return g;
}

TEST(TeamKit, HashesIdsAndTurnsTheAwayHueWhenTheTwoLookAlike) {
    EXPECT_EQ(TeamKit::hash(""), 56037U);
    EXPECT_EQ(TeamKit::hash("abc"), 33931U);

    // Ids whose hashes land on the hues wanted, found once from the hash itself.
    const auto idWithHue = [](int hue) {
        // The loop has no upper bound and ends only on a match, so the hue asked for must lie
        // between 0 and 359; a remainder of 360 never reaches any other value.
        for (int i = 0;; ++i)
            if (TeamKit::hash("team" + std::to_string(i)) % 360 == static_cast<std::uint32_t>(hue)) return "team" + std::to_string(i);
    };
    // Hues are compared around the circle, not as plain numbers: 10 and 350 are 20 apart. Up to
    // and including 40 apart the away hue moves on by 120 and wraps at 360, so 350 becomes 470 and
    // then 110, and 40 becomes 160. At 41 apart it stays, and the home hue is left alone in every
    // case.
    const struct {
        int home, away, awayShown;
    } cases[] = {{10, 350, 110}, {0, 40, 160}, {0, 41, 41}, {200, 200, 320}, {350, 10, 130}, {0, 300, 300}};
    for (const auto& c : cases) {
        const TeamKit::Hues hues = TeamKit::hues(idWithHue(c.home), idWithHue(c.away));
        EXPECT_EQ(hues.home, c.home) << c.home << " " << c.away;
        EXPECT_EQ(hues.away, c.awayShown) << c.home << " " << c.away;
    }
    // The hash 33931 leaves 91 when divided by 360; the away side has the same hue and so turns to
    // 211.
    EXPECT_EQ(TeamKit::hues("abc", "abc"), (TeamKit::Hues{91, 211})) << "one id twice";
}

TEST(TeamKit, ColoursAreTheHueAtFixedSaturationAndBrightness) {
    // Multiples of 60 are used because there each channel is either at its highest or at its
    // lowest. B8 is 184, about 72% of 255, and 46 is 70, about 38% of 184, which makes the
    // saturation about 62%. A change to either constant shifts all five rows.
    const struct {
        int hue;
        const char* hex;
    } cases[] = {{0, "#B84646"}, {120, "#46B846"}, {240, "#4646B8"}, {60, "#B8B846"}, {300, "#B846B8"}};
    for (const auto& c : cases) EXPECT_EQ(TeamKit::color(c.hue).hex(), c.hex) << c.hue;
}

TEST(CrestShape, PointsAtTheMiddleOfTopAndBottomAndShrinksByItsInset) {
    const QRectF box(0, 0, 40, 44);
    // An inset is taken off every side, so width and height lose it twice: 2.5 turns 40 by 44 into
    // 35 by 39.
    const struct {
        double inset;
        QRectF bounds;
    } cases[] = {{0, QRectF(0, 0, 40, 44)}, {1, QRectF(1, 1, 38, 42)}, {2.5, QRectF(2.5, 2.5, 35, 39)}};
    for (const auto& c : cases) {
        const QPainterPath outline = CrestShape{c.inset}.path(box);
        EXPECT_EQ(outline.boundingRect(), c.bounds) << c.inset;
        const QRectF r = c.bounds;
        // The bounds alone would also fit a plain rectangle. These probes sit half a unit inside
        // the edges to tell the shape apart: the middle of the top and of the base are filled, the
        // two left corners are not, and the left side is filled at half height.
        EXPECT_TRUE(outline.contains(QPointF(r.center().x(), r.top() + 0.5))) << "the top's point, " << c.inset;
        EXPECT_TRUE(outline.contains(QPointF(r.center().x(), r.bottom() - 0.5))) << "the base's point, " << c.inset;
        EXPECT_FALSE(outline.contains(QPointF(r.left() + 0.5, r.top() + 0.5))) << "the top dips from the corner, " << c.inset;
        EXPECT_FALSE(outline.contains(QPointF(r.left() + 0.5, r.bottom() - 0.5))) << "the base curves in, " << c.inset;
        EXPECT_TRUE(outline.contains(QPointF(r.left() + 0.5, r.top() + 0.5 * r.height()))) << "a straight side, " << c.inset;
    }
    // An inset adds to the one already there instead of replacing it.
    EXPECT_DOUBLE_EQ(CrestShape{1}.insetBy(1).inset, 2);
}

TEST(SportLabel, NamesEachSportAndTakesAnythingElseForFootball) {
    // The match is exact and minds upper case, so "Hockey" lands on football just as an unknown
    // sport or a missing one does. The symbol and the name must fall back together, or a row would
    // pair one sport's picture with another's word.
    const struct {
        std::optional<std::string> sport;
        const char* symbol;
        const char* name;
    } cases[] = {{std::nullopt, "soccerball", "Football"},
                 {"soccer", "soccerball", "Football"},
                 {"basketball", "basketball.fill", "Basketball"},
                 {"americanFootball", "football.fill", "American football"},
                 {"hockey", "hockey.puck.fill", "Ice hockey"},
                 {"baseball", "baseball.fill", "Baseball"},
                 {"Hockey", "soccerball", "Football"},
                 {"curling", "soccerball", "Football"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SportLabel::symbol(c.sport), c.symbol) << c.sport.value_or("none");
        EXPECT_EQ(SportLabel::name(c.sport), c.name) << c.sport.value_or("none");
    }
}

TEST(MatchFacts, TheScoreboardReadsThePhase) {
    const core::Date now{1'800'000'000 + 1800};
    ScoreGame live = game(ScoreGame::Status::live);
    // Kick-off was 30 minutes before now, so a clock of 67' can only come from the feed's minute.
    // The fetch time equals now, which gives the score an age of zero.
    live.minute = 67;
    live.fetchedAt = now.secondsSince1970;
    ScoreGame noClock = game(ScoreGame::Status::live, 1'800'000'000, "basketball");
    // Three rows share the status scheduled and differ only in their start. Begun 30 minutes ago,
    // the match is under way with an estimated clock, marked by the tilde; starting in ten
    // minutes, or begun a whole day ago, it reads as scheduled with no clock.
    const struct {
        const char* what;
        ScoreGame game;
        const char* badge;
        StatusTone tone;
        bool pulsing;
        std::optional<std::string> clock;
        bool score;
        const char* title;
        const char* spoken;
    } cases[] = {
        {"live", live, "Live", StatusTone::live, true, "67'", true, "Harbour 2\u20131 Hill", "HAR 2\u20131 HIL. Live, 67'"},
        {"live without a clock", noClock, "Live", StatusTone::live, true, std::nullopt, true, "Harbour 2\u20131 Hill",
         "HAR 2\u20131 HIL. Live"},
        {"half time", game(ScoreGame::Status::halftime), "Half-time", StatusTone::warm, false, std::nullopt, true,
         "Harbour 2\u20131 Hill", "HAR 2\u20131 HIL. Half-time"},
        {"final", game(ScoreGame::Status::final), "Full time", StatusTone::calm, false, std::nullopt, true,
         "Harbour 2\u20131 Hill", "HAR 2\u20131 HIL. Full time"},
        {"postponed", game(ScoreGame::Status::postponed), "Postponed", StatusTone::bad, false, std::nullopt, false,
         "Harbour vs Hill", "Harbour v Hill. Postponed"},
        {"under way", game(ScoreGame::Status::scheduled), "Under way", StatusTone::warm, false, "~30'", false,
         "Harbour vs Hill", "Harbour v Hill. Under way, ~30'"},
        {"upcoming", game(ScoreGame::Status::scheduled, now.secondsSince1970 + 600), "Scheduled", StatusTone::calm, false,
         std::nullopt, false, "Harbour vs Hill", "Harbour v Hill. Scheduled"},
        {"long past its length", game(ScoreGame::Status::scheduled, now.secondsSince1970 - 86'400), "Scheduled",
         StatusTone::calm, false, std::nullopt, false, "Harbour vs Hill", "Harbour v Hill. Scheduled"},
    };
    for (const auto& c : cases) {
        const Phase phase = c.game.phase(now);
        const MatchFacts::Badge badge = MatchFacts::badge(phase);
        EXPECT_EQ(badge.text, c.badge) << c.what;
        EXPECT_EQ(badge.tone, c.tone) << c.what;
        EXPECT_EQ(badge.pulsing, c.pulsing) << c.what;
        EXPECT_EQ(MatchFacts::clock(c.game, phase, now), c.clock) << c.what;
        EXPECT_EQ(MatchFacts::showsScore(phase), c.score) << c.what;
        EXPECT_EQ(MatchFacts::rowTitle(c.game, phase), c.title) << c.what;
        // The spoken text names the teams by their three-letter codes beside a score but by their
        // short names without one, and adds the clock only where there is one.
        EXPECT_EQ(MatchFacts::accessibility(c.game, phase, now), c.spoken) << c.what;
    }
}

TEST(MatchFacts, AMatchNotStartedReadsInTheUsersLanguage) {
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"de", "Harbour gegen Hill"}, {"ru", "Harbour против Hill"}, {"ja", "Harbour 対 Hill"}};
    const core::Date now{1'800'000'000};
    const ScoreGame upcoming = game(ScoreGame::Status::scheduled, now.secondsSince1970 + 600);
    for (const auto& c : cases) {
        // A named local lives until the end of the loop's pass, so it is still there when the
        // title is built; a temporary would be gone after its own statement.
        const content::test::ShippedLanguage shown(c.language);
        EXPECT_EQ(MatchFacts::rowTitle(upcoming, upcoming.phase(now)), c.title) << c.language;
    }
}

TEST(MatchFacts, ARowShowsInPlayPhasesAsABadgeAndTheRestAsText) {
    const SportsClock clock{test::berlin(), "en_US"};
    const core::Date kickoff = test::inBerlin(2026, 6, 6, 15, 0);
    // The detail mixes phase, sport and age of the score. Only football gets a minute: at 23
    // minutes in, hockey says just "Under way". A live score fetched two minutes ago still shows
    // the clock, while ages of three and five minutes replace it. At half-time an age of 20
    // minutes changes nothing, as no clock is running. A scheduled match a day past its start goes
    // back to showing its kick-off time.
    const struct {
        ScoreGame::Status status;
        double minutesIn;
        std::optional<std::string> sport;
        const char* detail;
        std::optional<StatusTone> badge;
        bool pulsing;
        // When the score was last fetched, in minutes after kick-off.
        std::optional<double> fetchedMinutesIn = std::nullopt;
    } cases[] = {
        {ScoreGame::Status::scheduled, -10, {}, "3:00\u202fPM", std::nullopt, false},
        {ScoreGame::Status::scheduled, 23, {}, "~23' \u00B7 Under way", StatusTone::warm, false},
        {ScoreGame::Status::scheduled, 23, "hockey", "Under way", StatusTone::warm, false},
        {ScoreGame::Status::live, 30, {}, "30'", StatusTone::live, true},
        {ScoreGame::Status::live, 30, "basketball", "Live", StatusTone::live, true},
        // A score not fetched again for minutes says how old it is rather than running on.
        {ScoreGame::Status::live, 30, {}, "30'", StatusTone::live, true, 28},
        {ScoreGame::Status::live, 30, {}, "Score updated 5 min ago", StatusTone::live, true, 25},
        {ScoreGame::Status::live, 30, "basketball", "Score updated 3 min ago", StatusTone::live, true, 27},
        {ScoreGame::Status::halftime, 50, {}, "Half-time", StatusTone::warm, false, 30},
        {ScoreGame::Status::halftime, 50, {}, "Half-time", StatusTone::warm, false},
        {ScoreGame::Status::final, 120, {}, "Full time", std::nullopt, false},
        {ScoreGame::Status::postponed, 0, {}, "Postponed", std::nullopt, false},
        {ScoreGame::Status::scheduled, 24 * 60, {}, "3:00\u202fPM", std::nullopt, false},
    };
    for (const auto& c : cases) {
        ScoreGame g = game(c.status, kickoff.secondsSince1970, c.sport);
        // Without a fetch time the score has no known age, and the live rows then show their clock
        // or "Live" as usual.
        if (c.fetchedMinutesIn) g.fetchedAt = kickoff.secondsSince1970 + *c.fetchedMinutesIn * 60;
        const core::Date now = kickoff.adding(c.minutesIn * 60);
        const Phase phase = g.phase(now);
        const std::string detail = MatchFacts::rowDetail(g, phase, now, clock);
        EXPECT_EQ(detail, c.detail);
        const auto badge = MatchFacts::rowBadge(phase, detail);
        EXPECT_EQ(badge.has_value(), c.badge.has_value()) << c.detail;
        // A failed EXPECT does not stop the test, so both optionals are checked before they are
        // read. Rows without a badge have no tone or pulse to compare.
        if (badge && c.badge) {
            EXPECT_EQ(badge->tone, *c.badge) << c.detail;
            EXPECT_EQ(badge->pulsing, c.pulsing) << c.detail;
            // The badge repeats the detail word for word, so an outdated score shows its age
            // inside the live badge.
            EXPECT_EQ(badge->text, detail);
        }
    }
}

TEST(MatchFacts, FootballProgressIsTheFeedsMinuteOfNinety) {
    // Ten minutes after the start, so a bar filled from elapsed time would show 10/90; the live
    // match without a minute expects 0.
    const core::Date now{1'800'000'000 + 600};
    const auto at = [&](ScoreGame::Status status, std::optional<std::int64_t> minute, std::optional<std::string> sport = {}) {
        ScoreGame g = game(status, 1'800'000'000, std::move(sport));
        g.minute = minute;
        return MatchFacts::progress(g, g.phase(now));
    };
    EXPECT_DOUBLE_EQ(*at(ScoreGame::Status::live, 67), 67.0 / 90);
    // Extra time runs past 90, and 120/90 is held at a full bar.
    EXPECT_DOUBLE_EQ(*at(ScoreGame::Status::live, 120), 1.0);
    EXPECT_DOUBLE_EQ(*at(ScoreGame::Status::live, std::nullopt), 0.0) << "no minute from the feed";
    EXPECT_DOUBLE_EQ(*at(ScoreGame::Status::halftime, 45), 0.5);
    EXPECT_DOUBLE_EQ(*at(ScoreGame::Status::final, 90, "soccer"), 1.0);
    // No value at all differs from 0: these matches have no progress to show, while a live
    // football match without a minute has an empty bar.
    EXPECT_FALSE(at(ScoreGame::Status::live, 30, "basketball")) << "football only";
    EXPECT_FALSE(at(ScoreGame::Status::scheduled, std::nullopt)) << "under way: the estimate is not used";
    EXPECT_FALSE(at(ScoreGame::Status::postponed, std::nullopt));
}

TEST(MatchFacts, EventsSortByMinuteThenAddedTimeAndSayWhatHappened) {
    ScoreGame g = game(ScoreGame::Status::live);
    // Listed out of order on purpose: 45+2 stands first and must end up after both goals of minute
    // 45. Those two tie on minute and added time and keep the order they came in, so the sort has
    // to be stable.
    g.events = std::vector<ScoreEvent>{
        {.type = "yellow", .side = "away", .player = "Late", .minute = 45, .extra = 2},
        {.type = "goal", .side = "home", .player = "First", .minute = 45},
        {.type = "goal", .side = "home", .player = "Second", .minute = 45},
        {.type = "red", .side = "away", .player = "Early", .minute = 12},
    };
    std::vector<std::string> order;
    for (const auto& e : MatchFacts::sortedEvents(g)) order.push_back(e.player);
    EXPECT_EQ(order, (std::vector<std::string>{"Early", "First", "Second", "Late"}));
    // Events are optional, and a game without any list gives an empty one.
    g.events.reset();
    EXPECT_TRUE(MatchFacts::sortedEvents(g).empty());

    // Unknown values have a fallback too. A goal's detail that is neither a penalty nor an own
    // goal is dropped, and a type that is not listed, such as "sinBin", reads as a yellow card.
    const struct {
        ScoreEvent event;
        const char* words;
        const char* symbol;
        const char* light;
        const char* dark;
    } cases[] = {
        {{.type = "goal", .player = "Ana"}, "Ana", "soccerball", "ink", "#FFFFFF"},
        {{.type = "goal", .player = "Ana", .detail = "penalty"}, "Ana (penalty)", "soccerball", "ink", "#FFFFFF"},
        {{.type = "goal", .player = "Ana", .detail = "ownGoal"}, "Ana (own goal)", "soccerball", "ink", "#FFFFFF"},
        {{.type = "goal", .player = "Ana", .detail = "header"}, "Ana", "soccerball", "ink", "#FFFFFF"},
        {{.type = "red", .player = "Bo"}, "Bo, red card", "rectangle.portrait.fill", "#E5484D", "#E5484D"},
        {{.type = "secondYellow", .player = "Bo"}, "Bo, second yellow", "rectangle.portrait.on.rectangle.portrait.fill",
         "#E5484D", "#E5484D"},
        {{.type = "yellow", .player = "Bo"}, "Bo, yellow card", "rectangle.portrait.fill", "#F6C445", "#F6C445"},
        {{.type = "sinBin", .player = "Bo"}, "Bo, yellow card", "rectangle.portrait.fill", "#F6C445", "#F6C445"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchFacts::words(c.event), c.words);
        // The flag asks for the dark look. Only the goal's colour depends on it; cards keep theirs
        // in both.
        EXPECT_EQ(MatchFacts::mark(c.event, false), (MatchFacts::EventMark{c.symbol, c.light})) << c.words;
        EXPECT_EQ(MatchFacts::mark(c.event, true), (MatchFacts::EventMark{c.symbol, c.dark})) << c.words;
    }
}

TEST(MatchFacts, CodesKeepThreeCharactersUpperCasedAndLettersFollowTheColour) {
    const struct {
        const char* tla;
        const char* code;
    } cases[] = {{"ab", "AB"}, {"x", "X"}, {"harb", "HAR"}, {"", ""}, {"ßen", "SSEN"}, {"e\u0301la", "E\u0301LA"}};
    for (const auto& c : cases) EXPECT_EQ(MatchFacts::code(c.tla), c.code) << c.tla;
    // White letters hold up to and including 0.55; by 0.56 they are dark.
    EXPECT_EQ(MatchFacts::letters(0.55), "#FFFFFF");
    EXPECT_EQ(MatchFacts::letters(0.56), "#1B1B1B");
}

TEST(SportsClock, GroupsByTheLocalDayAndNamesTodayAndTomorrow) {
    const SportsClock clock{test::berlin(), "en_US"};
    const core::Date now = test::inBerlin(2026, 1, 3, 12, 0);
    // Berlin is an hour ahead of UTC in January, so these two are 22:30 and 23:30 in UTC. Grouping
    // by the UTC day would put both under one heading.
    const core::Date lateSaturday = test::inBerlin(2026, 1, 3, 23, 30);
    const core::Date earlySunday = test::inBerlin(2026, 1, 4, 0, 30);
    EXPECT_NE(clock.calendar.startOfDay(lateSaturday), clock.calendar.startOfDay(earlySunday))
        << "a day in Berlin, though both fall on 3 January in UTC";
    EXPECT_EQ(clock.dayLabel(lateSaturday, now), "Today");
    EXPECT_EQ(clock.dayLabel(earlySunday, now), "Tomorrow");
    EXPECT_EQ(clock.dayLabel(test::inBerlin(2026, 1, 6, 9), now), "Tuesday, Jan 6");
    EXPECT_EQ(clock.dayLabel(test::inBerlin(2026, 1, 2, 9), now), "Friday, Jan 2") << "no yesterday";
    EXPECT_EQ(clock.dateTime(lateSaturday), "Saturday, Jan 3, 11:30\u202fPM");
    // The same zone with another locale: the moment stays, while the words, the order of day and
    // month and the 24-hour clock follow the language.
    const SportsClock german{test::berlin(), "de_DE"};
    EXPECT_EQ(german.time(lateSaturday), "23:30");
    EXPECT_EQ(german.dayHeading(test::inBerlin(2026, 1, 6, 9)), "Dienstag, 6. Jan.");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
