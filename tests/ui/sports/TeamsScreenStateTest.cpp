/*
 * Works on TeamsScreenState directly and checks which teams and cheerers end up stored, and what
 * the outcome banner says about it. Loading takes two steps: setLeague chooses the league and
 * showLeague starts its load, after which the test supplies the service's answer. The function
 * passed to showLeague tells whether the caller has gone in the meantime, in which case the result
 * is not announced. The state belongs to the world's sports model, so both see the same followed
 * teams.
 */
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/fixtures/SportsWorld.hpp"
#include "ui/sports/TeamsScreenState.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::team;

struct TeamsState : ::testing::Test {
    test::SportsWorld world;
    TeamsScreenState& state = world.sports.teamsState();

    // The id must be that of a pet already added, as the search result is used without a check.
    const brain::Pet& pet(const core::Uuid& id) const {
        return *std::ranges::find(world.rig.household.zida, id, &brain::Pet::id);
    }
    std::string title() const { return state.outcome() ? state.outcome()->title : "none"; }
    // Gives "none" both without a banner and for a banner that has only a title.
    std::string detail() const { return state.outcome() && state.outcome()->detail ? *state.outcome()->detail : "none"; }
};

TEST_F(TeamsState, FollowingAppendsTheTeamWithOneCheererAndPickingItAgainStops) {
    const auto bo = world.rig.addPet("Bo");
    world.rig.addPet("Pip");
    // Bo cheers for t1 from the start, which leaves Pip as the first pet without a team when t2 is
    // picked.
    world.rig.follow({team("t1", "PL", std::vector{bo.text()})}, false);
    state.pick(team("t2"));
    EXPECT_EQ(world.followedIDs(), (std::vector<std::string>{"t1", "t2"})) << "a new team goes last";
    EXPECT_EQ(world.rig.scores.allFollowedTeams()[1].zida->size(), 1U);
    EXPECT_EQ(title(), "Following Team t2");
    EXPECT_EQ(detail(), "Premier League \u00B7 Pip cheers for it.") << "the first pet cheering for no other team";

    // pick works as a toggle on the team's id: t1 is followed already, so this removes it.
    state.pick(team("t1"));
    EXPECT_EQ(world.followedIDs(), std::vector<std::string>{"t2"});
    EXPECT_EQ(title(), "Stopped following Team t1");
    EXPECT_EQ(detail(), "Premier League");
}

TEST_F(TeamsState, WithNoPetToCheerTheDetailIsTheLeagueAlone) {
    state.pick(team("t1", "BL1"));
    EXPECT_EQ(detail(), "Bundesliga");
}

TEST_F(TeamsState, AnEleventhTeamIsRefusedUntilOneGoes) {
    std::vector<helpers::FollowedTeam> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(team("t" + std::to_string(i)));
    world.rig.follow(ten);
    // A banner is put up first, so that its disappearance can be seen when the pick is refused.
    state.setOutcome(ActionOutcome::success("Earlier"));
    const int saves = world.saves;
    state.pick(team("eleventh"));
    EXPECT_TRUE(state.atLimit());
    EXPECT_EQ(world.saves, saves) << "nothing saved";
    EXPECT_EQ(world.followedIDs().size(), 10U);
    EXPECT_FALSE(state.outcome()) << "the banner is cleared";
    // Nine are left, so the same pick that was refused now goes through and lands at the end.
    state.remove(team("t4"));
    EXPECT_FALSE(state.atLimit());
    state.pick(team("eleventh"));
    EXPECT_EQ(world.followedIDs().back(), "eleventh");
}

TEST_F(TeamsState, CheerersStayBetweenOneAndThree) {
    const auto a = world.rig.addPet("Ana");
    const auto b = world.rig.addPet("Bo");
    const auto c = world.rig.addPet("Cy");
    const auto d = world.rig.addPet("Dot");
    world.rig.follow({team("t1", "PL", std::vector{a.text()}), team("t2", "PL", std::vector{b.text()})});
    // Fetches the team anew and returns a copy, because toggleCheerer is given the team and a copy
    // from before an earlier toggle would carry the old cheerers.
    const auto stored = [&](const std::string& id) {
        const auto teams = world.rig.scores.allFollowedTeams();
        return *std::ranges::find(teams, id, &helpers::FollowedTeam::id);
    };

    // Ana is t1's only cheerer, so taking her off would leave none. The refusal explains itself
    // and offers no retry, since repeating it would change nothing.
    state.toggleCheerer(pet(a), stored("t1"));
    EXPECT_EQ(title(), "Ana keeps cheering for Team t1") << "the only cheerer stays";
    EXPECT_EQ(detail(), "A team always has at least one pet cheering. Pick another pet first.");
    EXPECT_FALSE(state.outcome()->retryable);

    state.toggleCheerer(pet(b), stored("t1"));
    EXPECT_EQ(title(), "Bo cheers for Team t1");
    EXPECT_EQ(detail(), "Ana and Bo cheer for it.");
    state.toggleCheerer(pet(c), stored("t1"));
    // Cy made it three, so Dot is refused. This refusal is told through fullTeam, which names the
    // team concerned, and not through a banner.
    state.toggleCheerer(pet(d), stored("t1"));
    EXPECT_EQ(state.fullTeam(), "t1") << "a fourth is refused";
    EXPECT_FALSE(state.outcome()) << "without a banner";
    EXPECT_EQ(stored("t1").zida->size(), 3U);

    // Ana joins Bo at t2, which has room. One pet may cheer for several teams.
    state.toggleCheerer(pet(a), stored("t2"));
    EXPECT_FALSE(state.fullTeam()) << "an accepted toggle on any team clears it";
    state.toggleCheerer(pet(a), stored("t1"));
    EXPECT_EQ(title(), "Ana stopped cheering for Team t1");
    EXPECT_EQ(detail(), "Bo and Cy cheer for it.");
}

// The teams a league shows are counted in the language's forms.
TEST_F(TeamsState, ALeaguesTeamsAreCountedInTheLanguage) {
    const auto never = [] { return false; };
    // The first load is silent, so it is got out of the way here; otherwise the first language
    // would have no banner to check.
    state.showLeague(false, never);
    world.answerTeams({"1:Harbour"});
    const std::string three = R"({"teams":[{"id":"1","name":"A","short":"A","tla":"AAA"},)"
                              R"({"id":"2","name":"B","short":"B","tla":"BBB"},{"id":"3","name":"C","short":"C","tla":"CCC"}]})";
    // Three takes a different noun form from one or many in Russian, and Arabic also writes the
    // digit in its own script. A single plural form would get these wrong.
    const struct {
        const char* language;
        const char* league;
        const char* detail;
    } cases[] = {{"ru", "BL1", "3 команды. Нажми на команду, чтобы следить."}, {"ar", "SA", "\u0663 فرق. انقر على واحد لتتابعه."}};
    for (const auto& c : cases) {
        const content::test::ShippedLanguage shown(c.language);
        state.setLeague(c.league);
        state.showLeague(false, never);
        world.answerTeams(app::ScoresReply{200, three});
        EXPECT_EQ(detail(), c.detail) << c.language;
    }
}

TEST_F(TeamsState, ALeagueTheUserChoseReportsHowItsLoadWent) {
    const auto never = [] { return false; };
    state.showLeague(false, never);
    EXPECT_FALSE(state.outcome()) << "the first load is silent";
    world.answerTeams({"1:Harbour"});
    EXPECT_FALSE(state.outcome());

    // One team is "it", none still reads as a plural. A busy service without a wait says "in a
    // moment"; a wait of 290 seconds is 4.83 minutes and reads as 5. Only the failed loads can be
    // retried.
    const struct {
        const char* league;
        std::optional<app::ScoresReply> reply;
        const char* title;
        const char* detail;
        bool retryable;
    } cases[] = {
        {"BL1", app::ScoresReply{200, R"({"teams":[{"id":"1","name":"A","short":"A","tla":"AAA"}]})"}, "Showing Bundesliga",
         "1 team. Tap it to follow it.", false},
        {"SA", app::ScoresReply{200, R"({"teams":[]})"}, "Showing Serie A", "0 teams. Tap one to follow it.", false},
        {"FL1", app::ScoresReply{429, ""}, "The football data is busy", "Ligue 1 teams will load if you try again in a moment.", true},
        // The wait the service names, in whole minutes.
        {"PD", app::ScoresReply{429, "", 290}, "The football data is busy", "LaLiga teams will load if you try again in 5 minutes.", true},
        {"DED", app::ScoresReply{500, ""}, "Eredivisie teams can't load right now", "Check your connection and try again.", true},
    };
    for (const auto& c : cases) {
        state.setLeague(c.league);
        state.showLeague(false, never);
        // The working message is up before the answer arrives; the eight characters compared are
        // the word and its space, as the rest names the league.
        EXPECT_EQ(title().substr(0, 8), "Loading ") << c.league;
        world.answerTeams(c.reply);
        EXPECT_EQ(title(), c.title) << c.league;
        EXPECT_EQ(detail(), c.detail) << c.league;
        EXPECT_EQ(state.outcome()->retryable, c.retryable) << c.league;
    }
    state.retry();
    EXPECT_EQ(title(), "Loading Eredivisie teams\u2026") << "a retry reports though the league was told already";
    world.answerTeams({"9:Ajax"});
    EXPECT_EQ(title(), "Showing Eredivisie");

    // PD failed in the table above and so isn't held, which makes this a real attempt to load.
    // Being offline fails it at once, with no answer to supply.
    world.rig.online = false;
    state.setLeague("PD");
    state.showLeague(false, never);
    EXPECT_EQ(title(), "Live scores need Online mode");
    EXPECT_FALSE(state.outcome()->retryable);
}

TEST_F(TeamsState, OnlyTheCurrentLeaguesLoadIsToldAndACancelledOneSaysNothing) {
    // Captured by reference, so a load already under way can be cancelled by setting it.
    bool gone = false;
    state.setLeague("BL1");
    state.showLeague(false, [&gone] { return gone; });
    // Switches while BL1 is still unanswered. Two requests are now open and are answered in the
    // order they were made, so Berlin goes to BL1 and the next answer to SA.
    state.setLeague("SA");
    state.showLeague(false, [] { return false; });
    world.answerTeams({"1:Berlin"});
    EXPECT_FALSE(state.outcome()) << "the first league's answer says nothing and takes the working message";
    world.answerTeams({"2:Roma", "3:Milano"});
    EXPECT_EQ(title(), "Showing Serie A");

    state.setLeague("FL1");
    state.showLeague(false, [&gone] { return gone; });
    // Set after the request went out and before its answer, which is the moment a cancelled task
    // has to be noticed.
    gone = true;
    world.answerTeams({"4:Lyon"});
    EXPECT_FALSE(state.outcome()) << "the working message goes with its cancelled task";

    state.setLeague("SA");
    state.showLeague(false, [] { return false; });
    EXPECT_EQ(title(), "Showing Serie A") << "held already: kept, with the count held";
}

TEST_F(TeamsState, TheSameLeagueIsNotAnnouncedAndTheSearchIsCapped) {
    // This is the league shown to begin with, so choosing it is no change and its load stays
    // silent.
    state.setLeague("PL");
    state.showLeague(false, [] { return false; });
    EXPECT_FALSE(state.outcome());
    std::string long_;
    // Seventy characters of two bytes each, 140 bytes in all. The cap counts characters, so 64
    // stay, which is 128 bytes; a cap in bytes would keep only half as many.
    for (int i = 0; i < 70; ++i) long_ += "\u00e9";
    state.setQuery(long_);
    EXPECT_EQ(state.query().size(), 64U * 2) << "64 characters";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
