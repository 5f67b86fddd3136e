/*
 * Checks how teams of a league are loaded, picked and stored, first on the model and then by
 * clicking a chip in the options window. The world records each league asked for in loaded and
 * holds the answers in leagueTeams, so a test plays the answer by filling that map. Picks are read
 * back by decoding the "teams" option of the "scores" setting, which shows that toggling saves
 * without a further step.
 */
#include "helpers/scores/FollowedTeams.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"

#include <gtest/gtest.h>

namespace kobble::ui::KOBBLE_TEST_UNIT {

using test::HelperWorld;

TEST(ScoresTeams, ALeaguesTeamsAreAskedForOnceAndAPickIsStoredAtOnce) {
    HelperWorld w;
    QVariantMap page = w.teams.page("PL");
    EXPECT_EQ(w.loaded, std::vector<std::string>{"PL"}) << "none held: asked for";
    EXPECT_TRUE(w.teams.page("PL").value("loading").toBool());
    EXPECT_EQ(w.loaded.size(), 1u) << "not asked again while loading";

    // The teams arrive by being put in the map. Their order is the page's order, so Liverpool is
    // entry 1 below.
    w.leagueTeams["PL"] = {{.id = "57", .tla = "ARS", .name = "Arsenal", .league = "PL"},
                           {.id = "64", .tla = "LIV", .name = "Liverpool", .league = "PL"}};
    w.teams.toggle("PL", "64");
    auto followed = helpers::FollowedTeam::decode(w.prefs.setting("scores").options.at("teams"));
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_EQ(followed[0].name, "Liverpool");
    page = w.teams.page("PL");
    EXPECT_TRUE(page.value("teams").toList()[1].toMap().value("followed").toBool());
    EXPECT_FALSE(page.value("teams").toList()[0].toMap().value("followed").toBool());

    // Only ids in the league's list can be picked, so the stored list keeps its one team.
    w.teams.toggle("PL", "99");
    EXPECT_EQ(helpers::FollowedTeam::decode(w.prefs.setting("scores").options.at("teams")).size(), 1u) << "a team not listed";
    w.teams.toggle("PL", "64");
    EXPECT_TRUE(helpers::FollowedTeam::decode(w.prefs.setting("scores").options.at("teams")).empty());
}

TEST(ScoresTeamPicker, ItsChipsFollowATeamInTheScoresOptions) {
    HelperWorld w;
    // Filled before the window opens, so the chips are there without a load.
    w.leagueTeams["PL"] = {{.id = "57", .tla = "ARS", .name = "Arsenal", .league = "PL"}};
    test::PanelOnScreen screen;
    w.registerWith(screen.router);
    screen.router.door().open(app::windows::HelperOptions{"scores"});
    // The screen looks for items and clicks in its current window, so it is pointed at the options
    // window before anything is searched.
    screen.window = screen.router.window("helper-scores");
    ASSERT_TRUE(screen.window);
    screen.settle();
    // The chip may lie outside the visible part of the options, so it is brought into view before
    // the click.
    ASSERT_TRUE(screen.reveal("team:57"));
    ASSERT_TRUE(screen.click("team:57"));
    EXPECT_EQ(helpers::FollowedTeam::decode(w.prefs.setting("scores").options.at("teams")).size(), 1u);
    screen.keep("scores-team-picker");
    screen.closeWindows();
}

} // namespace kobble::ui::KOBBLE_TEST_UNIT
