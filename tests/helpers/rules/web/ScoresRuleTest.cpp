/*
 * Feeds made-up games and match moments to ScoresRule and checks the alerts it returns. Two paths
 * are covered: previews, which the rule builds from the games in the snapshot once the morning
 * time is reached, and live moments, which arrive as Score events through ScoresSteps::tell. The
 * options set in ScoresSteps decide what gets through, and tests change them or the snapshot
 * before a pass. A fixture keeps its rule between passes, so the order of passes within a test
 * matters.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/web/ScoresRule.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "signals/fixtures/Games.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;
using Kind = signals::ScoreMoment::Kind;
using Status = signals::ScoreGame::Status;
using signals::ScoreMoment;
using signals::ScoreSide;

// The show option is itself JSON text, so the raw string spares escaping its quotes.
const std::string allMoments = R"(["Kick-off","Goals","Half-time","Full time","Cards"])";

// One rule whose default options ask for all the listed moments and all cards, so a test states
// just what it wants to narrow. The followed team's id t1 is also the home side's id in the test
// games, which is why the goal parameters carry yours = home.
struct ScoresSteps {
    RuleFixture scores{std::make_unique<ScoresRule>()};

    explicit ScoresSteps(std::string show = allMoments, std::string cards = "All cards") {
        scores.options = {{"teams", FollowedTeam::encode({{.id = "t1", .tla = "HAR", .name = "Harbour City", .league = "PL"}})},
                          {"show", std::move(show)},
                          {"cards", std::move(cards)},
                          {"morning", "9:00"},
                          {"style", "Excited"}};
        // Ten seconds idle counts as being at the computer. The preview test shows that 120
        // seconds does not, and that a preview is then held back.
        scores.snapshot.idleSeconds = 10;
    }

    // Moments are told at 15:00 whatever the test, so a goal's expiry is easy to work out: 15:00
    // plus 600 s is 15:10. The moment travels as an event, while the games in the snapshot stay as
    // they were.
    std::vector<HelperAlert> tell(const ScoreMoment& moment) {
        return scores.pass(clock(15, 0), {signals::event::Score{moment}});
    }
};

signals::ScoreGame liveGame(std::int64_t home = 0, std::int64_t away = 0) {
    auto g = signals::test::scored(signals::test::game("g1", Status::live), home, away);
    // The minute a goal falls back on when its own is missing; the body then reads 23'.
    g.minute = 23;
    return g;
}

// Leaves detail and points at their defaults. Tests that need an own goal or a score worth several
// points set those on the returned moment before telling it.
ScoreMoment goalOf(signals::ScoreGame g, std::optional<ScoreSide> side, std::optional<std::string> player,
                   std::optional<std::string> minute) {
    return ScoreMoment{.kind = Kind::goal, .game = std::move(g), .side = side, .player = std::move(player),
                       .minute = std::move(minute)};
}

TEST(ScoresRule, PreviewsAFollowedGameOnTheMorningOfItsDay) {
    ScoresSteps steps;
    auto g = signals::test::game("g1", Status::scheduled, clock(19, 30).secondsSince1970);
    steps.scores.snapshot.games = {g};
    EXPECT_TRUE(steps.scores.pass(clock(8, 59)).empty());
    // The time has come but the user is away. This pass must not use the preview up, since the
    // next one, at the same time with 5 s idle, still has to give it.
    steps.scores.snapshot.idleSeconds = 120;
    EXPECT_TRUE(steps.scores.pass(clock(9, 0)).empty());
    steps.scores.snapshot.idleSeconds = 5;
    const auto alerts = steps.scores.pass(clock(9, 0));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].dedupeKey, "matchday-g1");
    // The user's own team leads the title. The time has a narrow no-break space (U+202F) before
    // PM, so an ordinary space here would fail the comparison.
    EXPECT_EQ(alerts[0].card.title, "Harbour City play at 7:30\u202fPM vs Hill Rovers");
    EXPECT_EQ(alerts[0].card.body, "Match day \u00b7 Premier League");
    EXPECT_EQ(alerts[0].urgency, Urgency::low);
    // Three hours, so a preview given at 9:00 lapses at 12:00, well before the 19:30 kick-off.
    EXPECT_EQ(alerts[0].validUntil, clock(9, 0).adding(10800));
    EXPECT_EQ(alerts[0].lineKey, "helper.scores.matchDay");
    EXPECT_EQ(alerts[0].params.at("kind"), "matchDay");
    EXPECT_EQ(alerts[0].params.at("sport"), "soccer");
    // The game still qualifies at 9:05; the rule stays silent because it remembers having
    // previewed g1.
    EXPECT_TRUE(steps.scores.pass(clock(9, 5)).empty());

    // Neither side the user's: the neutral title. Past, another day or live: nothing.
    ScoresSteps neutral;
    // Text that does not decode to a team list leaves no side to call the user's, yet games are
    // still previewed.
    neutral.scores.options["teams"] = "not a list";
    auto later = signals::test::game("g2", Status::scheduled, clock(19, 30).secondsSince1970);
    // This game and the next two each break a single condition: g3 is still scheduled but its 8:00
    // start has passed by 10:00, g4 has the right hour on the next day, and g5 has its start ahead
    // but is already live.
    auto started = signals::test::game("g3", Status::scheduled, clock(8, 0).secondsSince1970);
    auto tomorrow = signals::test::game("g4", Status::scheduled, clock(19, 30, 0, 1).secondsSince1970);
    auto live = signals::test::game("g5", Status::live, clock(19, 30).secondsSince1970);
    neutral.scores.snapshot.games = {later, started, tomorrow, live};
    const auto neutralAlerts = neutral.scores.pass(clock(10, 0));
    ASSERT_EQ(neutralAlerts.size(), 1U);
    EXPECT_EQ(neutralAlerts[0].card.title, "Harbour City vs Hill Rovers at 7:30\u202fPM");
}

TEST(ScoresRule, CheersAGoalWithTheScorerMinuteAndLeague) {
    ScoresSteps steps;
    const auto alerts = steps.tell(goalOf(liveGame(1, 0), ScoreSide::home, "Ada Lane", "12'"));
    ASSERT_EQ(alerts.size(), 1U);
    const auto& alert = alerts[0];
    EXPECT_EQ(alert.card.title, "GOAL! HAR 1\u20130 HIL");
    EXPECT_EQ(alert.card.body, "Ada Lane (HAR) \u00b7 12' \u00b7 Premier League");
    EXPECT_EQ(alert.urgency, Urgency::normal);
    EXPECT_EQ(alert.lineKey, "helper.scores.goal");
    // The key runs the game id, kind, both scores, scorer and minute together without separators:
    // g1, goal, 1, 0, Ada Lane, 12'.
    EXPECT_EQ(alert.dedupeKey, "score-g1goal10Ada Lane12'");
    EXPECT_EQ(alert.validUntil, clock(15, 0).adding(600));
    // Compares the whole map, so a parameter added to or dropped from the rule fails here. It also
    // shows that ownGoal is absent for an ordinary goal, and that points is "1" though goalOf sets
    // none.
    EXPECT_EQ(alert.params, (TextMap{{"kind", "goal"},       {"side", "home"},        {"yours", "home"},
                                     {"scoreline", "HAR 1\u20130 HIL"}, {"home", "Harbour City"}, {"away", "Hill Rovers"},
                                     {"game", "g1"},         {"latestOf", "g1"},      {"style", "Excited"},    {"sport", "soccer"},
                                     {"points", "1"},        {"league", "PL"},        {"homeID", "t1"},
                                     {"awayID", "t2"},       {"homeTLA", "HAR"},      {"awayTLA", "HIL"},
                                     {"minute", "12'"},      {"homeScore", "1"},      {"awayScore", "0"},
                                     {"player", "Ada Lane"}}));

    // Without a scorer the body names the side's team, and without a minute it takes the game's.
    const auto unnamed = steps.tell(goalOf(liveGame(1, 1), ScoreSide::away, std::nullopt, std::nullopt));
    EXPECT_EQ(unnamed[0].card.body, "Hill Rovers \u00b7 23' \u00b7 Premier League");
    // With no side there is no team to name, and the minute is left out too. The side parameter is
    // still present but empty, so it can be looked up without testing for it first.
    const auto sideless = steps.tell(goalOf(liveGame(1, 1), std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(sideless[0].card.body, "Premier League");
    EXPECT_EQ(sideless[0].params.at("side"), "");

    // This moment is told twice below and yields an alert both times, so the rule itself does not
    // drop a repeat; telling moments apart is left to the dedupeKey.
    auto own = goalOf(liveGame(0, 1), ScoreSide::away, "Bo", "40'");
    own.detail = "ownGoal";
    EXPECT_EQ(steps.tell(own)[0].params.at("ownGoal"), "true");
    // The same moment with another minute text is another alert.
    EXPECT_NE(steps.tell(goalOf(liveGame(0, 1), ScoreSide::away, "Bo", "41'"))[0].dedupeKey,
              steps.tell(own)[0].dedupeKey);
}

TEST(ScoresRule, NamesEachKindAndLetsThroughOnlyWhatTheUserAskedFor) {
    // Eight goals, from P0 in minute 10 to P7 in minute 17, against a 2–1 score. The full-time
    // body comes from these events rather than the score and stops after six, so P5 15' is the
    // last one listed.
    auto g = liveGame(2, 1);
    g.events = std::vector<signals::ScoreEvent>{};
    for (int i = 0; i < 8; ++i) g.events->push_back(signals::test::goal("home", "P" + std::to_string(i), 10 + i));
    // Each row pairs a moment with the two options that can stop it: show picks the kinds, and
    // cards decides which colours pass once Cards is among them. The second-half row asks for
    // Kick-off alone and still gets its alert.
    const struct {
        std::string name;
        ScoreMoment moment;
        std::string show;
        std::string cards;
        std::optional<std::string> title; // none: no alert
        std::string body;
        std::string lineKey;
        // Low by default, so the rows that spell out normal stand out: full time, and the cards
        // that go out under helper.scores.card.red.
        Urgency urgency = Urgency::low;
    } cases[] = {
        {"kick-off", {.kind = Kind::kickoff, .game = liveGame()}, allMoments, "All cards",
         "Kick-off: Harbour City vs Hill Rovers", "Premier League", "helper.scores.kickoff"},
        {"second half under kick-off", {.kind = Kind::secondHalf, .game = liveGame(1, 0)}, R"(["Kick-off"])", "All cards",
         "Second half: HAR 1\u20130 HIL", "Premier League", "helper.scores.secondHalf"},
        {"half time not asked for", {.kind = Kind::halftime, .game = liveGame()}, R"(["Kick-off"])", "All cards",
         std::nullopt, "", ""},
        {"full time lists six scorers", {.kind = Kind::final, .game = g, .side = ScoreSide::home}, allMoments,
         "All cards", "Full time: HAR 2\u20131 HIL",
         "P0 10', P1 11', P2 12', P3 13', P4 14', P5 15' \u00b7 Premier League", "helper.scores.final", Urgency::normal},
        {"half time without goals", {.kind = Kind::halftime, .game = liveGame()}, allMoments, "All cards",
         "Half-time: HAR 0\u20130 HIL", "Premier League", "helper.scores.halftime"},
        {"a red card", {.kind = Kind::card, .game = liveGame(), .side = ScoreSide::home, .player = "Cy", .minute = "30'", .card = "red"},
         allMoments, "Red cards only", "Red card: Cy (HAR) 30'", "HAR 0\u20130 HIL \u00b7 Premier League",
         "helper.scores.card.red", Urgency::normal},
        {"a yellow card, red only", {.kind = Kind::card, .game = liveGame(), .side = ScoreSide::home, .card = "yellow"},
         allMoments, "Red cards only", std::nullopt, "", ""},
        {"a yellow card without a side", {.kind = Kind::card, .game = liveGame(), .card = "yellow"}, allMoments,
         "All cards", "Yellow card: Hill Rovers (HIL) ", "HAR 0\u20130 HIL \u00b7 Premier League", "helper.scores.card"},
        {"a card without a colour", {.kind = Kind::card, .game = liveGame(), .side = ScoreSide::away, .player = "Di", .minute = "5'"},
         allMoments, "All cards", "Yellow card: Di (HIL) 5'", "HAR 0\u20130 HIL \u00b7 Premier League",
         "helper.scores.card.red", Urgency::normal},
        {"a second yellow", {.kind = Kind::card, .game = liveGame(), .side = ScoreSide::away, .player = "Di", .minute = "5'", .card = "secondYellow"},
         allMoments, "All cards", "Second yellow: Di (HIL) 5'", "HAR 0\u20130 HIL \u00b7 Premier League",
         "helper.scores.card.red", Urgency::normal},
        {"cards not asked for", {.kind = Kind::card, .game = liveGame(), .card = "red"}, R"(["Goals"])", "All cards",
         std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        // A new rule for each row, because the options differ and nothing remembered from one row
        // may sway the next.
        ScoresSteps steps(c.show, c.cards);
        const auto alerts = steps.tell(c.moment);
        // An ASSERT leaves the test when the count is wrong, so alerts[0] below is never read from
        // an empty list.
        ASSERT_EQ(alerts.size(), c.title ? 1U : 0U) << c.name;
        if (!c.title) continue;
        EXPECT_EQ(alerts[0].card.title, *c.title) << c.name;
        EXPECT_EQ(alerts[0].card.body, c.body) << c.name;
        EXPECT_EQ(alerts[0].lineKey, c.lineKey) << c.name;
        EXPECT_EQ(alerts[0].urgency, c.urgency) << c.name;
    }
}

TEST(ScoresRule, CheersPointsInTheWordsOfEachSport) {
    // The word depends on sport and points together: in American football 3 is a field goal and 1
    // an extra point, while baseball puts the number itself into the text. The score stays 3–0 in
    // all rows, so the word cannot come from it.
    const struct {
        std::string sport;
        std::int64_t points;
        std::string word;
    } cases[] = {{"americanFootball", 3, "FIELD GOAL!"}, {"americanFootball", 1, "EXTRA POINT"}, {"baseball", 2, "2 RUNS!"}};
    for (const auto& c : cases) {
        ScoresSteps steps;
        auto g = liveGame(3, 0);
        g.sport = c.sport;
        auto moment = goalOf(g, ScoreSide::home, std::nullopt, std::nullopt);
        moment.points = c.points;
        const auto alerts = steps.tell(moment);
        ASSERT_EQ(alerts.size(), 1U) << c.sport;
        EXPECT_EQ(alerts[0].card.title, c.word + " HAR 3\u20130 HIL") << c.sport;
        EXPECT_EQ(alerts[0].params.at("points"), std::to_string(c.points));
    }
}

// Names from the feed reach the card without control characters and cut short.
TEST(ScoresRule, TidiesTheFeedsNamesBeforeTheyReachTheCard) {
    ScoresSteps steps;
    auto g = liveGame(1, 0);
    // The name is 91 bytes: 7 letters, 3 for U+202E in UTF-8, 1 for the bell character and 80 of
    // filler. U+202E reverses the direction of the text after it, so it has to go along with the
    // plain control characters.
    g.home.shortName = "Harbour\u202e\x07" + std::string(80, 'x');
    const auto alerts = steps.tell(goalOf(g, ScoreSide::home, "Ada\nLane", "12'"));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].params.at("home").find('\x07'), std::string::npos);
    EXPECT_EQ(alerts[0].params.at("home").find("\u202e"), std::string::npos);
    // size() counts bytes, so the limit applies to the encoded text and not to visible characters.
    EXPECT_LE(alerts[0].params.at("home").size(), 40U);
    EXPECT_EQ(alerts[0].card.body.find('\n'), std::string::npos);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
