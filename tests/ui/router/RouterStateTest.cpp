/*
 * Checks the router's state, the names that lead to panel apps and the specs of two windows,
 * without opening a window. The state cases write through typed setters or through the ids and
 * values the QML side uses, then read back what was kept. Change signals are counted by a listener
 * connected before the first write, so a write that changes nothing must leave its count alone.
 */
#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/RouterState.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// How often each field's readers were told of a change.
struct Notified {
    // The connections capture this and have no context object, so they last as long as the state.
    // Declare the counter after the state, and change nothing in the state once the counter is
    // gone.
    explicit Notified(RouterState& state) {
        QObject::connect(&state, &RouterState::settingsTabChanged, [this] { ++settingsTab; });
        QObject::connect(&state, &RouterState::panelAppChanged, [this] { ++panelApp; });
        QObject::connect(&state, &RouterState::sportsGameChanged, [this] { ++sportsGame; });
        QObject::connect(&state, &RouterState::helperScreenChanged, [this] { ++helperScreen; });
    }
    int settingsTab = 0, panelApp = 0, sportsGame = 0, helperScreen = 0;
};

TEST(RouterState, OnlyAChangeNotifiesAndOnlyItsOwnReaders) {
    RouterState state;
    Notified told(state);
    state.setSettingsTab(SettingsTab::general); // the value it starts with
    state.setPanelApp(std::nullopt);
    state.setSportsGame(std::nullopt);
    EXPECT_EQ(told.settingsTab + told.panelApp + told.sportsGame, 0);

    state.setSportsGame("game-1");
    state.setSportsGame("game-1");
    EXPECT_EQ(told.sportsGame, 1);
    EXPECT_EQ(told.panelApp + told.settingsTab, 0);

    // A tile screen is the same only on the same tile.
    state.setHelperScreen(HelperScreen::ofTile(HelperTile::coding));
    state.setHelperScreen(HelperScreen::ofTile(HelperTile::coding));
    state.setHelperScreen(HelperScreen::ofTile(HelperTile::school));
    // Coding, coding, school: the repeat is silent, so three writes make two changes.
    EXPECT_EQ(told.helperScreen, 2);
}

TEST(RouterState, QmlSideReadsIdsAndNull) {
    RouterState state;
    EXPECT_EQ(state.settingsTabId(), "general");
    EXPECT_TRUE(state.panelAppId().isNull());
    EXPECT_TRUE(state.sportsGameValue().isNull());

    state.setSettingsTabId("Backups"); // ids are exact
    EXPECT_EQ(state.settingsTab(), SettingsTab::general);
    state.setSettingsTabId("backups");
    EXPECT_EQ(state.settingsTab(), SettingsTab::backups);

    state.setPanelAppId("serviceStatus");
    EXPECT_EQ(state.panelApp(), PanelApp::serviceStatus);
    // An invalid QVariant clears the app that the line before chose.
    state.setPanelAppId(QVariant());
    EXPECT_EQ(state.panelApp(), std::nullopt);

    // An empty text is a value, not none.
    state.setNotesFriendValue(QString());
    EXPECT_EQ(state.notesFriend(), std::optional<std::string>(""));
}

TEST(PanelApp, ScreenNamesAreExactWithAliases) {
    // Screen names are a separate set from the enum's ids: "serviceStatus" is an id the state
    // accepts above, yet as a screen name that app is "status".
    const std::pair<const char*, std::optional<PanelApp>> cases[] = {
        {"map", PanelApp::household},     {"trackers", PanelApp::flights}, {"status", PanelApp::serviceStatus},
        {"lan", PanelApp::nearby},        {"showtime", PanelApp::entertainment},
        {"pet-settings", PanelApp::petSettings}, {"Zida", std::nullopt},  {"petSettings", std::nullopt},
        {"serviceStatus", std::nullopt}, {"phones", std::nullopt},       {"settings", std::nullopt},
        {" notes", std::nullopt},
    };
    for (const auto& [screen, app] : cases) EXPECT_EQ(panelAppForScreen(screen), app) << screen;
}

TEST(ApplicationWindows, RecapGrowsWithItsBeats) {
    // The widths fit the larger of 940 and 50 + 214 per beat: 4 beats give 906, so 940 holds; 5
    // give 1120 and 7 give 1548.
    const std::pair<int, int> cases[] = {{0, 940}, {3, 940}, {4, 940}, {5, 1120}, {6, 1334}, {7, 1548}};
    for (const auto& [beats, width] : cases) {
        const auto spec = windows::recap(beats);
        EXPECT_EQ(spec.size, QSize(width, 600)) << beats;
    }
}

TEST(ApplicationWindows, QuickInputIsOneFloatingWindowOfTwoForms) {
    const auto focus = windows::quickInput(QuickInput::focus);
    const auto remind = windows::quickInput(QuickInput::remind);
    // The shared id lets the router find one form's window when the other is asked for.
    EXPECT_EQ(focus.id, remind.id);
    EXPECT_EQ(focus.size, QSize(420, 180));
    EXPECT_EQ(remind.size, QSize(460, 470));
    EXPECT_EQ(remind.title, "Remind me");
    EXPECT_TRUE(focus.floating && remind.floating);
    EXPECT_NE(focus.view, remind.view);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
