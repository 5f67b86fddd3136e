/*
 * Checks how picking a group and undoing changes act on a LiveHelpers whose preferences are kept
 * in a database file. Each test works in an inner scope, lets that centre go and starts another on
 * the same file, so what it reads then must have been stored. A helper's own setting outweighs
 * what its groups say, and a reset removes the own settings but not the groups.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/FakeHelperSurroundings.hpp"
#include "app/helpers/LiveHelpers.hpp"
#include "app/signals/SignalSources.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "ui/fixtures/HomeWorld.hpp"
#include "ui/panel/HelperSetup.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The program's helper centre over the shipped catalogue and a database file, started again as
// often as a test likes.
struct Centre {
    QTemporaryDir folder;
    // Uses `folder`, so it has to stay declared after it: members are initialised in that order.
    std::filesystem::path file = folder.filePath("zida.sqlite").toStdString();

    // Mutable because start() is const and still puts a newly opened database in here.
    mutable app::test::FakeDoors doors;

    std::unique_ptr<app::LiveHelpers> start() const {
        doors.database = *persistence::AppDatabase::open(file);
        return std::make_unique<app::LiveHelpers>(doors.doors(), std::make_shared<app::SignalSources>(),
                                                  std::make_unique<app::test::FakeHelperSurroundings>(), app::HelperParts{},
                                                  test::shippedCatalog(), helpers::RuleMap{});
    }
};

TEST(HelperSetup, PickingAGroupSwitchesItsHelpersOnAndPickingItAgainUnpicksIt) {
    Centre centre;
    {
        auto helpers = centre.start();
        auto preferences = helpers->preferences();
        // This is a copy: the edits reach the helpers only through setPreferences() below.
        preferences.starterMode = false;
        preferences.update("time", [](helpers::HelperSetting& s) { s.on = false; }); // the user's own choice
        helpers->setPreferences(preferences);
        // Off beforehand, so that finding it on later can only come from the pick.
        ASSERT_FALSE(helpers->isOn("heads"));

        const ActionOutcome picked = helperSetup::pickGroup(*helpers, "work");
        EXPECT_EQ(picked, ActionOutcome::success("Set up for Work", "Its helpers that are on by default are on now. "
                                                                    "Change any of them in its tile."));
        EXPECT_TRUE(helpers->isOn("heads"));
        EXPECT_FALSE(helpers->isOn("time")) << "a helper's own setting stays";

        // An unknown group is accepted and remembered all the same. With no catalogue title to
        // show, the message uses the id as it was given.
        EXPECT_EQ(helperSetup::pickGroup(*helpers, "gardening").title, "Set up for gardening") << "not in the catalogue";
    }
    auto helpers = centre.start(); // read back from the file
    EXPECT_EQ(helpers->pickedGroups(), (std::set<std::string>{"gardening", "work"}));
    EXPECT_TRUE(helpers->isOn("heads"));

    const ActionOutcome unpicked = helperSetup::pickGroup(*helpers, "work");
    EXPECT_EQ(unpicked.title, "Work is no longer picked");
    EXPECT_EQ(unpicked.detail, "Helpers that were on by default go quiet. Anything you turned on or off yourself "
                               "stays as you set it.");
    EXPECT_FALSE(helpers->isOn("heads"));
    // Another start on the same file shows that the unpicking was stored too.
    EXPECT_EQ(centre.start()->pickedGroups(), std::set<std::string>{"gardening"});
}

TEST(HelperSetup, ResetUndoesEachHelpersOwnSettingAndKeepsTheGroups) {
    Centre centre;
    {
        auto helpers = centre.start();
        auto preferences = helpers->preferences();
        preferences.starterMode = false;
        preferences.groups = {"school"};
        // Two own settings against the defaults, in opposite directions: the reset has to bring
        // batt back on and vpn back off, and reports 2 changes.
        preferences.update("batt", [](helpers::HelperSetting& s) { s.on = false; });
        preferences.update("vpn", [](helpers::HelperSetting& s) { s.on = true; });
        helpers->setPreferences(preferences);

        const ActionOutcome reset = helperSetup::resetChanges(*helpers);
        EXPECT_EQ(reset, ActionOutcome::success("Helpers are back to their defaults",
                                                "2 changes undone. The groups you are set up for stay as they are."));
    }
    auto helpers = centre.start();
    EXPECT_TRUE(helpers->isOn("batt"));
    EXPECT_FALSE(helpers->isOn("vpn"));
    EXPECT_EQ(helpers->pickedGroups(), std::set<std::string>{"school"});
    EXPECT_FALSE(helpers->preferences().starterMode) << "the other preferences stay";
    // With no own settings left, a second reset still answers, with a count of 0.
    EXPECT_EQ(helperSetup::resetChanges(*helpers).detail, "0 changes undone. The groups you are set up for stay as they are.");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
