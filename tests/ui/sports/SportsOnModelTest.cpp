/*
 * Follows a team through the sports screens on top of the real application model and then looks at
 * what was stored, which shows that the screen, the scores helper's setting and the household work
 * together. The pick has to come before the stored list and the status are read. A second, shorter
 * part opens a game and checks the router's state, then how names are joined.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "brain/household/Household.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/fixtures/KeptHelpers.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/helpers/ModelHelperWindows.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/sports/SportsViews.hpp"
#include "ui/sports/TeamsScreenState.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The sports app on the helper windows' surroundings over a real model: a team followed lands in the scores helper's setting
// with a cheering pet, turns live scores on and says so; a game opened goes to the router.
TEST(SportsOnModel, FollowingATeamStoresItWithACheererAndTurnsLiveScoresOn) {
    test::HelpersOnModel on;
    auto& [centre, f, model] = on;
    f.setSettings([](app::AppSettings& s) { s.connectionChosen = true; });
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    // Each object from here on is built from ones above it. As locals they are destroyed in
    // reverse, so the sports model goes before everything it was given.
    app::HouseholdSport sport(model, model.services().scores);
    ModelHelperWindows surroundings(model, model.services().helpers, model.services().files, sport, {}, router);
    ModelWindowHousehold household(model);
    SportsModel sports(household, model.doors().online, sport.scores, sport.teams, surroundings, SportsClock::local());
    EXPECT_EQ(sports.shell()["status"].toString(), "off");

    sports.teamsState().pick({.id = "57", .tla = "HAR", .name = "Harbour", .league = "PL"});
    // The teams are kept as encoded text in the setting's options, so the check decodes them
    // instead of asking the sports model what it believes.
    const auto stored = helpers::FollowedTeam::decode(centre->prefs.setting("scores").options.at("teams"));
    ASSERT_EQ(stored.size(), 1U);
    ASSERT_TRUE(stored[0].zida);
    const auto& pets = model.engine()->brain.household.zida;
    // No team was followed before, so the household's first pet is free and becomes the only
    // cheerer, stored by its id as text.
    EXPECT_EQ(*stored[0].zida, std::vector<std::string>{pets.front().id.text()});
    EXPECT_TRUE(centre->prefs.setting("scores").on);
    EXPECT_EQ(sports.shell()["status"].toString(), "ok");
    EXPECT_TRUE(sports.shell()["justTurnedOn"].toBool());
    EXPECT_EQ(sports.teams()["outcome"].toMap()["detail"].toString().toStdString(),
              "Premier League \u00B7 " + pets.front().name + " cheers for it.");

    sports.openGame("pl-1");
    EXPECT_EQ(router.state().sportsGame(), "pl-1");
    EXPECT_EQ(router.state().panelApp(), PanelApp::sports);
    // Two names take no comma, while three take one before the last "and" as well.
    EXPECT_EQ(joinedNames({"Bo", "Pip"}, "en_US"), "Bo and Pip");
    EXPECT_EQ(joinedNames({"Bo", "Pip", "Cy"}, "en_US"), "Bo, Pip, and Cy");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
