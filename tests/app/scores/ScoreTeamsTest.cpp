/*
 * Drives ScoreTeams through its loads against a scores service that holds each request until the
 * test answers it. A load either ends at once, as kept, offline or unserved, or asks for the
 * league and ends with the reply as loaded, busy or failed. The tests take the outcome from the
 * callback and the resulting state from the teams themselves, and they count how often the watcher
 * is told, because a view redraws on it. A problem belongs to the league whose load caused it.
 */
#include "app/scores/ScoreTeams.hpp"

#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/ScoresRig.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// The JSON names no league, so the PL found on a stored team comes from the load call.
const std::string twoTeams =
    R"({"teams":[{"id":"57","name":"Harbour City FC","short":"Harbour","tla":"HAR"},)"
    R"({"id":"61","name":"Hill Rovers","short":"Rovers","tla":"HIL","colors":"Blue / White"}]})";

// The teams over the scores service, the leagues asked for answered when the test says, and the
// network's state of the fake doors.
struct Service {
    test::FakeDoors doors;
    test::HeldScores scores;
    int told = 0;
    core::Watch watcher = std::make_shared<const std::function<void()>>([this] { ++told; });
    // Built from the doors and the service, so it has to be declared after them. Members are
    // destroyed in reverse order, which means it also goes before the two things it refers to.
    ScoreTeams teams{doors.doors().online, scores};

    Service() { teams.watch(watcher); }

    // How the last load ended, if it has: a load left waiting ends when it is answered, so its
    // outcome is kept here rather than in the call's frame.
    std::optional<ScoreTeamsLoad> ended;
    // An empty result means the load is waiting for answer(); a value means it ended inside the
    // call. The reset keeps the outcome of an earlier load from being taken for this one's.
    std::optional<ScoreTeamsLoad> load(const std::string& league, bool force = false) {
        ended.reset();
        teams.load(league, force, [this](ScoreTeamsLoad load) { ended = load; });
        return ended;
    }
    void answer(std::optional<ScoresReply> reply) { scores.answerTeams(std::move(reply)); }
};

TEST(ScoreTeams, ALoadStoresTheTeamsOnceAndAFailureSaysWhyAndKeepsThem) {
    struct Case {
        const char* what;
        std::optional<ScoresReply> reply;
        ScoreTeamsLoad load;
        std::optional<std::string> problem;
        bool busy;
    };
    // A 503 fails even though its body is readable. The third number of a reply is a wait in
    // seconds, told in minutes rounded up: 60 gives 1 minute, and 601 is just over 10 and gives
    // 11. A wait of 20 seconds, or none, gives the plain busy text.
    const Case cases[] = {
        {"teams", ScoresReply{200, twoTeams}, ScoreTeamsLoad::loaded, std::nullopt, false},
        {"none", ScoresReply{200, R"({"teams":[]})"}, ScoreTeamsLoad::loaded, std::nullopt, false},
        {"busy", ScoresReply{429, ""}, ScoreTeamsLoad::busy, std::string(ScoreTeams::busyText), true},
        {"busy for a moment", ScoresReply{429, "", 20}, ScoreTeamsLoad::busy, std::string(ScoreTeams::busyText), true},
        {"busy for a minute", ScoresReply{429, "", 60}, ScoreTeamsLoad::busy,
         "The football data is busy right now. Try again in 1 minute.", true},
        {"busy for a while", ScoresReply{429, "", 601}, ScoreTeamsLoad::busy,
         "The football data is busy right now. Try again in 11 minutes.", true},
        {"unreadable", ScoresReply{200, "<html>"}, ScoreTeamsLoad::failed, std::string(ScoreTeams::failedText), false},
        {"refused", ScoresReply{503, twoTeams}, ScoreTeamsLoad::failed, std::string(ScoreTeams::failedText), false},
        {"no answer", std::nullopt, ScoreTeamsLoad::failed, std::string(ScoreTeams::failedText), false},
    };
    for (const Case& c : cases) {
        // Made anew for each case: teams held from the first case would turn the next load into
        // kept, and nothing would be asked.
        Service service;
        // Kept apart from service.ended, into which the second load below writes kept, so the
        // check after the answer sees only what the first load reported.
        std::optional<ScoreTeamsLoad> ended;
        service.teams.load("PL", false, [&ended](ScoreTeamsLoad load) { ended = load; });
        EXPECT_EQ(service.teams.of("PL").loading, true) << c.what;
        EXPECT_EQ(service.load("PL"), ScoreTeamsLoad::kept) << c.what << ": one request at a time";
        EXPECT_EQ(service.scores.teamsAsked, std::vector<std::string>{"PL"}) << c.what;
        service.answer(c.reply);
        EXPECT_EQ(ended, c.load) << c.what;
        const LeagueTeams shown = service.teams.of("PL");
        EXPECT_FALSE(shown.loading) << c.what;
        EXPECT_EQ(shown.problem, c.problem) << c.what;
        EXPECT_EQ(shown.canRetry, c.problem.has_value()) << c.what << ": a failure online can be tried again";
        EXPECT_FALSE(service.teams.of("BL1").canRetry) << c.what << ": not another league";
        EXPECT_EQ(service.teams.busy(), c.busy) << c.what;
        EXPECT_EQ(service.teams.problemLeague(), c.problem ? std::optional<std::string>("PL") : std::nullopt) << c.what;
        EXPECT_GE(service.told, 2) << c.what << ": loading, then done";
    }

    Service service;
    (void)service.load("PL");
    service.answer(ScoresReply{200, twoTeams});
    const LeagueTeams held = service.teams.of("PL");
    ASSERT_EQ(held.teams.size(), 2u);
    EXPECT_EQ(held.teams[1].name, "Rovers");
    EXPECT_EQ(held.teams[1].league, "PL");
    EXPECT_EQ(service.load("PL"), ScoreTeamsLoad::kept) << "held: nothing is asked";
    EXPECT_EQ(service.scores.teamsAsked.size(), 1u);
    // Forced, it asks again; a failure keeps what was held.
    (void)service.load("PL", true);
    service.answer(ScoresReply{500, ""});
    EXPECT_EQ(service.teams.of("PL").teams, held.teams);
    // A success of any league clears the problem.
    (void)service.load("BL1");
    service.answer(ScoresReply{200, R"({"teams":[]})"});
    EXPECT_FALSE(service.teams.problem());
    EXPECT_FALSE(service.teams.busy());
}

TEST(ScoreTeams, OfflineOnlySaysWhyAndAskingAgainChangesNothing) {
    Service service;
    // Switched after ScoreTeams was built, so the network state has to be read at each load and
    // not remembered from construction.
    service.doors.online = false;
    EXPECT_EQ(service.load("PL"), ScoreTeamsLoad::offline);
    EXPECT_TRUE(service.scores.teamsAsked.empty());
    EXPECT_EQ(service.teams.of("PL").problem, std::string(ScoreTeams::offlineText));
    EXPECT_FALSE(service.teams.of("PL").canRetry) << "asking again offline cannot help";
    // The one change told is the problem itself. No loading state comes before it, since nothing
    // was asked.
    EXPECT_EQ(service.told, 1);
    // A view asks again each time it redraws: no change is told, so it does not redraw again.
    EXPECT_EQ(service.load("PL"), ScoreTeamsLoad::offline);
    EXPECT_EQ(service.told, 1);

    // A league held before going offline is kept, and no offline text is set for it.
    Service held;
    (void)held.load("PL");
    held.answer(ScoresReply{200, twoTeams});
    held.doors.online = false;
    // Held teams are enough for an unforced load, so being offline matters only when there is
    // something to ask for.
    EXPECT_EQ(held.load("PL"), ScoreTeamsLoad::kept);
    EXPECT_FALSE(held.teams.problem());
}

TEST(ScoreTeams, AnAnswerAfterTheTeamsAreGoneChangesNothing) {
    test::FakeDoors doors;
    test::HeldScores scores;
    bool ended = false;
    {
        ScoreTeams teams{doors.doors().online, scores};
        teams.load("PL", false, [&ended](ScoreTeamsLoad) { ended = true; });
    }
    // The request outlives the ScoreTeams that made it, so the answer below is delivered after its
    // owner is destroyed. It must neither touch the owner nor call the caller back.
    ASSERT_EQ(scores.teamsWaiting.size(), 1u);
    scores.answerTeams(ScoresReply{200, twoTeams});
    EXPECT_FALSE(ended);
}

TEST(ScoreTeams, WithoutAServiceNothingIsAskedAndTheProblemSaysSoWithoutATry) {
    Service service;
    service.scores.served = false;
    EXPECT_EQ(service.load("PL", true), ScoreTeamsLoad::unserved);
    EXPECT_TRUE(service.scores.teamsAsked.empty());
    const LeagueTeams pl = service.teams.of("PL");
    EXPECT_EQ(pl.problem, std::string(ScoreTeams::unservedText));
    EXPECT_FALSE(pl.canRetry) << "trying again cannot help";
    EXPECT_EQ(service.told, 1);
    service.doors.online = false;
    // A service that is not there counts ahead of the network: with both missing, the outcome
    // stays unserved and the problem does not switch to the offline text.
    EXPECT_EQ(service.load("PL", true), ScoreTeamsLoad::unserved) << "going online would not help either";
    EXPECT_EQ(service.told, 1) << "the same problem is not told again";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
