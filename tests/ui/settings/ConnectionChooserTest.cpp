/*
 * Checks the connection chooser on the Privacy tab: which mode card is ticked, what the two lists
 * beneath say and which rows they hold. The tests put the network settings in place, show the tab
 * and read the lists back through `listed`, where index 0 is the list that applies in either mode
 * and index 1 the one tied to Online. One test needs no window and compares the rows' symbols with
 * the known icons.
 */
#include "render/theme/Icons.hpp"
#include "ui/fixtures/SettingsOnScreen.hpp"
#include "ui/router/SettingsTab.hpp"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::SettingsOnScreen;

// The rows of one of the chooser's lists, by title, and the list's own title.
struct Shown {
    QString title;
    std::vector<QString> rows;
};

// Reads a list as it is now, so it has to be called again after a click; an earlier `Shown` is a
// copy and doesn't follow the screen.
Shown listed(const SettingsOnScreen& settings, int index) {
    const auto* list = settings.screen.find(QStringLiteral("connectionList-") + QString::number(index));
    // A list that isn't there gives an empty title and no rows, so a title check fails plainly
    // instead of crashing.
    if (!list) return {};
    Shown shown;
    // The search is limited to this list because both use the same item name for their title. The
    // cast is there because the parent argument isn't const.
    shown.title = settings.screen.find(QStringLiteral("listTitle"), const_cast<QQuickItem*>(list))->property("text").toString();
    // The rows come from the data handed to the list, not from the drawn items, so this doesn't
    // prove that a row is visible.
    for (const QVariant& row : list->property("modelData").toMap()["rows"].toList()) {
        shown.rows.push_back(row.toMap()["title"].toString());
    }
    return shown;
}

TEST(ConnectionChooser, TheChosenModeSaysWhatItAddsOrWhatWaitsForIt) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        SettingsOnScreen settings(look);
        settings.doors.settings.networkMode = app::NetworkMode::online;
        // A stored mode counts only once the user has chosen; without this the Online card
        // wouldn't be ticked.
        settings.doors.settings.connectionChosen = true;
        ASSERT_NE(settings.show(SettingsTab::privacy), nullptr);
        const std::string appearance = look == render::AppearanceChoice::dark ? "-dark" : "";
        settings.screen.keep("connection-online" + appearance);
        EXPECT_EQ(listed(settings, 0).title, "On this computer, either way");
        EXPECT_EQ(listed(settings, 0).rows.size(), 4u);
        const Shown online = listed(settings, 1);
        EXPECT_EQ(online.title, "Online adds");
        EXPECT_EQ(online.rows.size(), 11u);
        EXPECT_TRUE(std::ranges::find(online.rows, "New pets, outfits and animations") != online.rows.end());
        EXPECT_TRUE(std::ranges::find(online.rows, "Friends") == online.rows.end()) << "a row this program lacks";
        EXPECT_TRUE(settings.screen.find(QStringLiteral("mode-online"))->property("selected").toBool());

        ASSERT_TRUE(settings.click(QStringLiteral("mode-offline")));
        settings.screen.settle();
        EXPECT_EQ(settings.doors.settings.networkMode, app::NetworkMode::offline);
        // The same list changes its heading with the mode: what Online adds becomes what waits for
        // it.
        EXPECT_EQ(listed(settings, 1).title, "Waits for Online mode");
        settings.screen.keep("connection-offline" + appearance);
        // Clicking the ticked card again must not toggle back to Online.
        ASSERT_TRUE(settings.click(QStringLiteral("mode-offline")));
        EXPECT_EQ(settings.doors.settings.networkMode, app::NetworkMode::offline) << "the chosen card keeps its mode";
    }
}

// A household whose onboarding was skipped stores Online but has not chosen, so it stays offline:
// no card is ticked, and choosing the stored mode is the answer that takes it online.
TEST(ConnectionChooser, NoModeIsShownChosenUntilTheUserChoosesOne) {
    SettingsOnScreen settings;
    settings.doors.settings.networkMode = app::NetworkMode::online;
    settings.doors.settings.connectionChosen = false;
    ASSERT_NE(settings.show(SettingsTab::privacy), nullptr);
    EXPECT_FALSE(settings.screen.find(QStringLiteral("mode-online"))->property("selected").toBool());
    EXPECT_FALSE(settings.screen.find(QStringLiteral("mode-offline"))->property("selected").toBool());
    EXPECT_EQ(listed(settings, 1).title, "Waits for Online mode");

    // The stored mode is Online before and after this click. What changes is `connectionChosen`,
    // and that alone ticks the card and turns the list's heading to "Online adds".
    ASSERT_TRUE(settings.click(QStringLiteral("mode-online")));
    settings.screen.settle();
    EXPECT_TRUE(settings.doors.settings.connectionChosen);
    EXPECT_EQ(settings.doors.settings.networkMode, app::NetworkMode::online);
    EXPECT_TRUE(settings.screen.find(QStringLiteral("mode-online"))->property("selected").toBool());
    EXPECT_EQ(listed(settings, 1).title, "Online adds");
}

// Walks both lists so that a row naming an icon that doesn't exist is caught here, with the symbol
// in the failure message.
TEST(ConnectionChooser, EveryRowsSymbolIsDrawn) {
    const ConnectionRows rows([](std::string_view) { return false; });
    for (const auto& list : {rows.everywhere(), rows.onlineOnly()}) {
        for (const QVariant& row : list) {
            const std::string symbol = row.toMap()["symbol"].toString().toStdString();
            EXPECT_TRUE(render::Icons::has(symbol)) << symbol;
        }
    }
}

TEST(ConnectionChooser, HelpersComingSoonAreLeftOutOfTheOnlineList) {
    struct Case {
        std::set<std::string, std::less<>> comingSoon;
        std::size_t rows;
    };
    // The full Online list has 11 rows, so one helper held back leaves 10 and three leave 8.
    // Adding a row to that list changes these numbers and the 11 checked above.
    for (const auto& [comingSoon, rows] : {Case{{"parcel"}, 10}, Case{{"parcel", "flight", "weather"}, 8}}) {
        SettingsOnScreen settings;
        // Set before the tab is shown, so that the lists are built with these helpers already held
        // back.
        settings.screen.comingSoon = comingSoon;
        ASSERT_NE(settings.show(SettingsTab::privacy), nullptr);
        const Shown online = listed(settings, 1);
        EXPECT_EQ(online.rows.size(), rows);
        EXPECT_TRUE(std::ranges::find(online.rows, "Parcel tracker") == online.rows.end());
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
