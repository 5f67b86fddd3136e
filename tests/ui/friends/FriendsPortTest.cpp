/*
 * Runs the friends' screen adapter on a real application model, with a fake friends service behind
 * it. A test builds OnModel, passes the model, its services, the vacations and the router to
 * ModelFriendsApps, then changes the settings or the fake service and reads what comes back.
 * Opening a desk travels out through the window door, while opening notes shows in the router's
 * state.
 */
#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/doors/Doors.hpp"
#include "app/services/household/Vacations.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/fixtures/FriendsWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/ShippedContent.hpp"
#include "ui/friends/ModelFriendsApps.hpp"
#include "ui/router/WindowRouter.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The friends' apps' surroundings on a model of the shipped content, a friends service of the test's and a
// router whose door the test hears.
struct OnModel {
    // The members below are already built when this body runs, so friends can go into make. The
    // door's handler captures this, so an OnModel must stay where it was made.
    OnModel() {
        f.content = test::shippedContent();
        f.store(1);
        model = &f.make({.friends = friends});
        door.on<app::windows::DeliveryDesk>([this](const app::windows::DeliveryDesk& desk) { desks.push_back(desk.friendID); });
    }
    // Declared first so that it runs before the fixture and the router are built.
    bool ready = test::offscreenReady();
    app::test::ModelFixture f;
    std::shared_ptr<test::FakeFriends> friends = std::make_shared<test::FakeFriends>();
    app::AppModel* model = nullptr;
    app::WindowDoor door;
    // The door is declared above the router, so it exists first and is destroyed later.
    WindowRouter router{door};
    app::Vacations vacations;
    std::vector<std::optional<std::string>> desks;
};

TEST(FriendsPort, JoiningReadsTheSettingsAndTheServicesIdentity) {
    OnModel m;
    ModelFriendsApps surroundings(*m.model, m.model->services(), m.vacations, m.router);
    const app::Doors doors = m.model->doors();
    const ModelWindowHousehold household(*m.model);
    FriendsScreen screen(household, doors.online, surroundings);
    m.friends->identity = true;
    EXPECT_FALSE(screen.page()["joined"].toBool()) << "an identity without a display name is not joined";
    // Nothing tells the screen of the change: the next page() has to read the settings afresh.
    m.f.setSettings([](app::AppSettings& settings) { settings.friendsDisplayName = "Sam"; });
    EXPECT_TRUE(screen.page()["joined"].toBool());
    EXPECT_EQ(screen.page()["main"], "list");
}

TEST(FriendsPort, VisitsAreTheHouseholdsPetsAwayOnTheModelsClock) {
    OnModel m;
    ModelFriendsApps surroundings(*m.model, m.model->services(), m.vacations, m.router);
    m.friends->outgoing = {friends::Visit{.id = "out", .from = "me", .to = "host"}};
    const friendsapp::FriendsAround around = surroundings.around();
    ASSERT_EQ(around.outgoing.size(), 1u);
    EXPECT_EQ(around.outgoing[0].id, "out");
    EXPECT_EQ(around.now, m.f.clock->now());
    EXPECT_TRUE(around.nearbyKeys.empty());
}

TEST(FriendsPort, TheMenuOpensTheFriendsDeskAndNotes) {
    OnModel m;
    ModelFriendsApps surroundings(*m.model, m.model->services(), m.vacations, m.router);
    surroundings.openDesk("sam");
    EXPECT_EQ(m.desks, std::vector<std::optional<std::string>>{"sam"});
    surroundings.openNotes("sam");
    EXPECT_EQ(m.router.state().notesFriend(), "sam");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
