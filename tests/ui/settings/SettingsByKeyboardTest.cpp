#include "ui/fixtures/SettingsOnScreen.hpp"
#include "ui/fixtures/TabRing.hpp"
#include "ui/fixtures/UnnamedControls.hpp"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::SettingsOnScreen;
using test::tabTo;
using test::TabStop;
using test::walkTabRing;

// Screen readers on for one test, off again after it.
struct ReaderOn {
    ReaderOn() { QAccessible::setActive(true); }
    ~ReaderOn() { QAccessible::setActive(false); }
};

// Every stop of a Tab ring shows where the keyboard is, stands in sight and has a name.
void expectUsable(const std::vector<TabStop>& stops) {
    for (const TabStop& stop : stops) {
        EXPECT_TRUE(stop.inSight) << stop.label.toStdString() << " is out of sight";
        EXPECT_TRUE(stop.marked) << stop.label.toStdString() << " shows no focus";
        EXPECT_FALSE(stop.accessibleName.trimmed().isEmpty()) << stop.label.toStdString() << " has no name";
    }
}

bool reached(const std::vector<TabStop>& stops, const QString& name) {
    return std::ranges::any_of(stops, [&](const TabStop& stop) { return stop.label == name; });
}

void keyWith(test::PanelOnScreen& screen, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(screen.window, key, modifiers);
    screen.settle();
}

// The panel's page is taller than the panel: Tab walks it all, scrolling down to each control,
// the header's buttons among them, and Return on Settings opens the window.
TEST(ByKeyboard, ThePanelsTabRingIsInSightRingedAndNamedAndOpensSettings) {
    ReaderOn reader;
    SettingsOnScreen s;
    test::PanelOnScreen& panel = s.screen;
    ASSERT_TRUE(panel.open());
    const std::vector<TabStop> stops = walkTabRing(panel);
    EXPECT_TRUE(reached(stops, QStringLiteral("settingsButton")));
    EXPECT_TRUE(reached(stops, QStringLiteral("layoutMenu")));
    expectUsable(stops);

    ASSERT_TRUE(tabTo(panel, QStringLiteral("settingsButton")));
    // The panel closes as the window opens: nothing of it is drawn after the key.
    QTest::keyClick(panel.window, Qt::Key_Return);
    panel.window = nullptr;
    QQuickWindow* settings = s.window();
    ASSERT_NE(settings, nullptr) << "Return on Settings opens the window";
    EXPECT_EQ(s.screen.router.state().settingsTab(), SettingsTab::general);
}

// The panel's "Show visiting pets as" chip by keys: Space opens its menu on the ticked row, the
// first arrow lights it and the next moves on, Return chooses and gives the focus back; Escape
// closes the menu alone, not the panel.
TEST(ByKeyboard, ThePanelsVisitorsMenuOpensMovesAndChoosesByKeys) {
    test::PanelOnScreen p;
    p.world.settings.homeLayoutChosen = true;
    ASSERT_TRUE(p.open());
    ASSERT_EQ(p.world.settings.visitorMarks, stage::VisitorMarkStyle::outline);
    ASSERT_TRUE(tabTo(p, QStringLiteral("visitors")));
    p.key(Qt::Key_Space);
    ASSERT_NE(p.find(QStringLiteral("menu-pin")), nullptr) << "the menu opened";
    p.key(Qt::Key_Escape);
    EXPECT_EQ(p.find(QStringLiteral("menu-pin")), nullptr);
    EXPECT_TRUE(p.panel.shown()) << "Escape closed the menu alone";
    EXPECT_EQ(p.window->activeFocusItem()->objectName(), "visitors");

    p.key(Qt::Key_Space);
    p.key(Qt::Key_Down);
    p.key(Qt::Key_Down);
    p.key(Qt::Key_Return);
    EXPECT_EQ(p.world.settings.visitorMarks, stage::VisitorMarkStyle::pin);
    EXPECT_EQ(p.find(QStringLiteral("menu-pin")), nullptr) << "chosen, it closes";
    EXPECT_EQ(p.window->activeFocusItem()->objectName(), "visitors") << "the focus comes back";
}

// In Settings: Tab reaches the tab bar and every row of the pane, scrolled into sight; the arrows
// on the tabs and Ctrl+Tab from anywhere turn the tabs; Space changes a switch.
TEST(ByKeyboard, SettingsTurnsItsTabsByKeysAndEveryRowIsReached) {
    ReaderOn reader;
    SettingsOnScreen s;
    ASSERT_NE(s.show(SettingsTab::general), nullptr);
    test::PanelOnScreen& screen = s.screen;
    const std::vector<TabStop> stops = walkTabRing(screen);
    const QQuickItem* tabBar = screen.find(QStringLiteral("settingsTabs"));
    ASSERT_NE(tabBar, nullptr);
    QStringList onTheTabs;
    for (const TabStop& stop : stops)
        if (tabBar->isAncestorOf(stop.item)) onTheTabs << stop.label;
    EXPECT_EQ(onTheTabs, QStringList{QStringLiteral("segment-0")}) << "one stop, the chosen tab";
    EXPECT_TRUE(reached(stops, QStringLiteral("menuButton"))) << "the visiting pets' menu";
    EXPECT_TRUE(reached(stops, QStringLiteral("switch-onlyMainDisplay")));
    expectUsable(stops);

    ASSERT_TRUE(tabTo(screen, QStringLiteral("switch-hideInFullScreen")));
    const bool before = s.doors.settings.hideInFullScreen;
    screen.key(Qt::Key_Space);
    EXPECT_NE(s.doors.settings.hideInFullScreen, before) << "Space flips the switch";

    struct Turn {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        SettingsTab shown;
    };
    // From within the pane, then on the tab bar, whose focus follows the tab.
    for (const Turn& turn : {Turn{Qt::Key_Tab, Qt::ControlModifier, SettingsTab::integrations},
                             Turn{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, SettingsTab::general},
                             Turn{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, SettingsTab::about}}) {
        keyWith(screen, turn.key, turn.modifiers);
        EXPECT_EQ(screen.router.state().settingsTab(), turn.shown);
    }
    ASSERT_TRUE(tabTo(screen, QStringLiteral("segment-4")));
    for (const Turn& turn : {Turn{Qt::Key_Left, {}, SettingsTab::backups}, Turn{Qt::Key_Left, {}, SettingsTab::privacy},
                             Turn{Qt::Key_Right, {}, SettingsTab::backups}}) {
        keyWith(screen, turn.key, turn.modifiers);
        EXPECT_EQ(screen.router.state().settingsTab(), turn.shown);
    }
    EXPECT_EQ(screen.window->activeFocusItem()->objectName(), "segment-3") << "the focus goes with the tab";
    EXPECT_NE(screen.find(QStringLiteral("pane-backups")), nullptr);

    // The tabs read as tabs, and nothing in the pane is left without a name.
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(screen.find(QStringLiteral("segment-3")));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    QStringList unnamed;
    test::collectUnnamed(QAccessible::queryAccessibleInterface(screen.window), unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
}

// Every tab's ring, the window's tab bar included: each stop in sight, ringed and named.
TEST(ByKeyboard, EveryTabsRingIsInSightRingedAndNamed) {
    ReaderOn reader;
    for (const SettingsTab tab : {SettingsTab::integrations, SettingsTab::privacy, SettingsTab::backups, SettingsTab::about}) {
        SCOPED_TRACE(core::enumId(tab));
        SettingsOnScreen s;
        ASSERT_NE(s.show(tab), nullptr);
        const std::vector<TabStop> stops = walkTabRing(s.screen);
        EXPECT_FALSE(stops.empty());
        expectUsable(stops);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
