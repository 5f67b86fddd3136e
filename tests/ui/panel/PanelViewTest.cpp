#include "ui/fixtures/PanelOnScreen.hpp"
#include "core/fixtures/Patience.hpp"

#include <QTest>
#include <utility>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PanelOnScreen;

// The tile named `id` in the grid below the pinned row: the pinned row is looked past.
QQuickItem* gridTile(PanelOnScreen& p, const QString& id) {
    QQuickItem* row = p.find(QStringLiteral("pinnedRow"));
    if (row) row->setVisible(false);
    QQuickItem* found = p.find(QStringLiteral("tile-") + id, p.find(QStringLiteral("appGrid")));
    if (row) row->setVisible(true);
    p.settle();
    return found;
}

bool rightClick(PanelOnScreen& p, QQuickItem* item) {
    if (!item) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(p.window, Qt::RightButton, {}, centre.toPoint());
    p.settle();
    return true;
}

TEST(PanelView, OpensOnItsHomePageAtTheHeightOfItsContent) {
    PanelOnScreen p;
    ASSERT_TRUE(p.open());
    EXPECT_TRUE(p.find(QStringLiteral("appGrid")));
    EXPECT_TRUE(p.find(QStringLiteral("layoutChooser")));
    EXPECT_TRUE(p.find(QStringLiteral("tile-app-zida"), p.find(QStringLiteral("pinnedRow"))))
        << "the stored default pins the pets app under its old name";
    // The home page is taller than the screen allows: the panel takes all there is and scrolls.
    EXPECT_EQ(p.window->height(), p.panel.availableHeight());
    EXPECT_EQ(p.window->width(), 580);
    const QImage home = p.keep("panel-home-light");
    EXPECT_EQ(home.pixelColor(4, 4), QColor(0xFF, 0xFF, 0xFF)) << "the light surface";

    // "Done" puts the chooser away for good; a chosen layout shows at once.
    ASSERT_TRUE(p.click(QStringLiteral("layout-all")));
    EXPECT_EQ(p.world.settings.homeLayout, app::HomeLayout::all);
    EXPECT_TRUE(p.find(QStringLiteral("layoutChooser")));
    ASSERT_TRUE(p.click(QStringLiteral("layoutDone")));
    EXPECT_TRUE(p.world.settings.homeLayoutChosen);
    EXPECT_FALSE(p.find(QStringLiteral("layoutChooser")));
}

TEST(PanelView, ATilePinnedFromItsMenuMovesToThePinnedRowAndBack) {
    PanelOnScreen p;
    p.world.settings.homeLayoutChosen = true;
    ASSERT_TRUE(p.open());
    ASSERT_TRUE(p.click(QStringLiteral("tab-makePlay")));
    EXPECT_EQ(p.world.settings.homeTab, "makePlay");

    ASSERT_TRUE(rightClick(p, gridTile(p, QStringLiteral("app-story"))));
    ASSERT_TRUE(p.click(QStringLiteral("menu-app-story")));
    EXPECT_EQ(p.world.settings.pinnedTiles.back(), "app-story");
    QQuickItem* pinned = p.find(QStringLiteral("tile-app-story"), p.find(QStringLiteral("pinnedRow")));
    ASSERT_TRUE(pinned);
    p.keep("panel-pinned");

    // Unpinned from the pinned row itself.
    ASSERT_TRUE(rightClick(p, pinned));
    ASSERT_TRUE(p.click(QStringLiteral("menu-app-story")));
    EXPECT_FALSE(p.find(QStringLiteral("tile-app-story"), p.find(QStringLiteral("pinnedRow"))));

    // The "Add" tile pins from its menu, until ten pins leave no room for it.
    ASSERT_TRUE(p.click(QStringLiteral("addTile")));
    ASSERT_TRUE(p.click(QStringLiteral("menu-app-notes")));
    EXPECT_EQ(p.world.settings.pinnedTiles.back(), "app-notes");
    for (const char* id : {"app-visits", "app-desk", "app-atlas", "app-nearby"}) {
        ASSERT_TRUE(p.click(QStringLiteral("addTile")));
        ASSERT_TRUE(p.click(QStringLiteral("menu-") + QLatin1String(id))) << id;
    }
    EXPECT_EQ(p.world.settings.pinnedTiles.size(), 10u);
    EXPECT_FALSE(p.find(QStringLiteral("addTile")));

    // The eleventh is refused: its menu entry cannot be chosen.
    ASSERT_TRUE(rightClick(p, gridTile(p, QStringLiteral("app-police"))));
    p.click(QStringLiteral("menu-app-police"));
    EXPECT_EQ(p.world.settings.pinnedTiles.size(), 10u);
}

TEST(PanelView, AnAppPageOpensSaysWhatItWillHoldAndGoesBack) {
    PanelOnScreen p;
    p.world.settings.homeLayoutChosen = true;
    ASSERT_TRUE(p.open());
    ASSERT_TRUE(p.click(QStringLiteral("tile-app-focus"), Qt::LeftButton, p.find(QStringLiteral("pinnedRow"))));
    EXPECT_EQ(p.router.state().panelApp(), PanelApp::focus);
    EXPECT_TRUE(p.find(QStringLiteral("appComing")));
    EXPECT_EQ(p.window->height(), p.panel.availableHeight());
    p.keep("panel-app-light");

    ASSERT_TRUE(p.click(QStringLiteral("back")));
    EXPECT_EQ(p.router.state().panelApp(), std::nullopt);
    EXPECT_TRUE(p.find(QStringLiteral("appGrid")));

    // Esc goes back too.
    p.router.openApp(PanelApp::notes);
    p.settle();
    ASSERT_TRUE(p.find(QStringLiteral("appPage")));
    p.key(Qt::Key_Escape);
    EXPECT_EQ(p.router.state().panelApp(), std::nullopt);
    EXPECT_TRUE(p.panel.shown()) << "Esc on an app page only goes home";

    // An app of its own window, while that window is not built, says so in the panel too.
    ASSERT_TRUE(p.click(QStringLiteral("tile-app-phones"), Qt::LeftButton, p.find(QStringLiteral("appGrid"))));
    EXPECT_EQ(p.router.state().panelApp(), PanelApp::phones);
    EXPECT_TRUE(p.find(QStringLiteral("appComing")));
    EXPECT_TRUE(p.panel.shown());
}

// Esc on the home page closes the panel, as a click outside it does.
TEST(PanelView, EscOnTheHomePageClosesThePanel) {
    PanelOnScreen p;
    p.world.settings.homeLayoutChosen = true;
    ASSERT_TRUE(p.open());
    ASSERT_TRUE(p.find(QStringLiteral("appGrid")));
    QTest::keyClick(std::exchange(p.window, nullptr), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.panel.shown());
}

// Ctrl+W closes the panel as it closes a window, from the home page and from an app's page alike.
TEST(PanelView, CtrlWClosesThePanelFromAnyPage) {
    for (const auto app : {std::optional<PanelApp>{}, std::optional(PanelApp::notes)}) {
        PanelOnScreen p;
        p.world.settings.homeLayoutChosen = true;
        ASSERT_TRUE(p.open());
        if (app) {
            p.router.openApp(*app);
            p.settle();
            ASSERT_TRUE(p.find(QStringLiteral("appPage")));
        }
        QTest::keyClick(std::exchange(p.window, nullptr), Qt::Key_W, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(p.panel.shown()) << (app ? "from an app's page" : "from the home page");
    }
}

// A paused service's pill sits on its tile's icon and leaves the tile's name readable.
TEST(PanelView, APausedTilesPillLeavesItsNameClear) {
    PanelOnScreen p;
    p.world.settings.homeLayoutChosen = true;
    p.world.switches.services["scores"] = {.enabled = false};
    ASSERT_TRUE(p.open());
    QQuickItem* tile = p.find(QStringLiteral("tile-app-sports"));
    ASSERT_TRUE(tile);
    QQuickItem* pill = p.find(QStringLiteral("pill"), tile);
    QQuickItem* name = p.find(QStringLiteral("tileTitle"), tile);
    ASSERT_TRUE(pill && name);
    const auto scene = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    EXPECT_FALSE(scene(pill).intersects(scene(name)))
        << "pill ends at " << scene(pill).bottom() << ", the name starts at " << scene(name).top();
}

// A group tile opens the helpers app on that group: its page names the group, and back (the
// button, Esc) returns where it was opened from: home from the home grid, the helpers app's hub
// from inside it.
TEST(PanelView, AGroupsScreenGoesBackWhereItWasOpenedFrom) {
    PanelOnScreen p;
    p.world.settings.homeLayoutChosen = true;
    ASSERT_TRUE(p.open());
    p.model.tap(QStringLiteral("helpers-mac")); // as its tile does, far down the page
    p.settle();
    EXPECT_EQ(p.router.state().panelApp(), PanelApp::helpers);
    const auto title = [&] { return p.find(QStringLiteral("pageTitle"))->property("text").toString(); };
    EXPECT_EQ(title(), QStringLiteral("Your computer"));
    EXPECT_EQ(p.find(QStringLiteral("backLabel"))->property("text").toString(), QStringLiteral("Home"));
    p.keep("panel-app-inner");

    ASSERT_TRUE(p.click(QStringLiteral("back")));
    EXPECT_EQ(p.router.state().panelApp(), std::nullopt) << "opened from home: back home";
    EXPECT_EQ(p.router.state().helperScreen(), std::nullopt);

    p.router.openApp(PanelApp::helpers);
    p.router.showHelperScreen(HelperScreen::ofTile(HelperTile::care));
    p.settle();
    EXPECT_EQ(title(), QStringLiteral("Look after you"));
    EXPECT_EQ(p.find(QStringLiteral("backLabel"))->property("text").toString(), QStringLiteral("Helpers"));
    p.key(Qt::Key_Escape);
    EXPECT_EQ(title(), QStringLiteral("Helpers")) << "opened from the app: back to it";
    EXPECT_EQ(p.find(QStringLiteral("backLabel"))->property("text").toString(), QStringLiteral("Home"));
    p.key(Qt::Key_Escape);
    EXPECT_EQ(p.router.state().panelApp(), std::nullopt);
}

// Where the app page stands and how opaque it is; none while no app page is shown.
std::optional<std::pair<double, double>> appPagePlace(PanelOnScreen& p) {
    QQuickItem* page = p.find(QStringLiteral("appPage"));
    if (!page) return std::nullopt;
    return std::pair{page->mapToScene({}).x(), page->parentItem()->opacity()};
}

TEST(PanelView, PagesMoveInAndFadeUnlessTheDesktopAsksForLessMotion) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        PanelOnScreen p;
        p.reduceMotion = reduce;
        p.world.settings.homeLayoutChosen = true;
        ASSERT_TRUE(p.open());
        QQuickItem* home = p.find(QStringLiteral("homeScroll"));
        ASSERT_TRUE(home);

        p.router.openApp(PanelApp::story);
        QCoreApplication::processEvents();
        const auto start = appPagePlace(p);
        ASSERT_TRUE(start);
        if (reduce) {
            EXPECT_EQ(*start, std::pair(0.0, 1.0)) << "in place at once";
            EXPECT_FALSE(home->isVisible());
        } else {
            EXPECT_GT(start->first, 0) << "comes in from the right";
            EXPECT_LT(start->second, 1) << "while it fades in";
            // Frames run the animations; the deadline only stops a stuck one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return appPagePlace(p) == std::pair(0.0, 1.0) && !home->isVisible(); }, kobble::test::patienceMs));
        }

        p.router.goHome();
        QCoreApplication::processEvents();
        if (reduce) {
            EXPECT_FALSE(appPagePlace(p)) << "gone at once";
            EXPECT_EQ(home->opacity(), 1);
        } else {
            EXPECT_TRUE(appPagePlace(p)) << "fades out first";
            EXPECT_LT(home->opacity(), 1) << "fades in";
            EXPECT_TRUE(QTest::qWaitFor([&] { return !appPagePlace(p) && home->opacity() == 1; }, kobble::test::patienceMs));
        }
    }
}

TEST(PanelView, AStorageProblemOffersToSaveAgainUntilASaveClearsIt) {
    PanelOnScreen p;
    p.world.settings.homeLayoutChosen = true;
    p.world.storageError = "Couldn't save your latest changes.";
    ASSERT_TRUE(p.open());
    p.keep("panel-storage-problem");
    ASSERT_TRUE(p.click(QStringLiteral("saveAgain")));
    EXPECT_EQ(p.world.saves, 1);
    EXPECT_TRUE(p.find(QStringLiteral("storageProblem"))) << "the card never clears the problem itself";
    p.world.storageError.reset(); // the save went through
    p.model.refresh();
    p.settle();
    EXPECT_FALSE(p.find(QStringLiteral("storageProblem")));
}

TEST(PanelView, EachLayoutArrangesTheSameTiles) {
    PanelOnScreen p;
    p.world.settings.homeLayoutChosen = true;
    p.world.settings.homeLayout = app::HomeLayout::rail;
    ASSERT_TRUE(p.open());
    ASSERT_TRUE(p.click(QStringLiteral("category-watch")));
    EXPECT_EQ(p.world.settings.homeCategory, "watch");
    EXPECT_TRUE(gridTile(p, QStringLiteral("app-flights")));
    p.keep("panel-layout-rail");

    p.model.setLayout(QStringLiteral("folders"));
    p.settle();
    EXPECT_FALSE(gridTile(p, QStringLiteral("app-story")));
    ASSERT_TRUE(p.click(QStringLiteral("folder-fun")));
    EXPECT_TRUE(gridTile(p, QStringLiteral("app-story")));
    p.keep("panel-layout-folders");

    p.model.setLayout(QStringLiteral("all"));
    p.settle();
    for (const char* id : {"app-zida", "plan-exams", "helper-news", "helpers-care", "app-helpers"}) {
        EXPECT_TRUE(gridTile(p, QLatin1String(id))) << id;
    }
    p.keep("panel-layout-all");
}

TEST(PanelView, DarkAndRightToLeft) {
    {
        PanelOnScreen p(render::AppearanceChoice::dark);
        p.world.settings.homeLayoutChosen = true;
        ASSERT_TRUE(p.open());
        const QImage home = p.keep("panel-home-dark");
        EXPECT_EQ(home.pixelColor(4, 4), QColor(0x2A, 0x26, 0x31)) << "the dark surface";
        p.router.openApp(PanelApp::story);
        p.keep("panel-app-dark");
    }
    PanelOnScreen p(render::AppearanceChoice::light, true);
    p.world.settings.homeLayoutChosen = true;
    ASSERT_TRUE(p.open());
    p.keep("panel-home-rtl");
    // Mirrored: the first tab stands at the right end of the bar.
    QQuickItem* first = p.find(QStringLiteral("tab-zidaFriends"));
    QQuickItem* last = p.find(QStringLiteral("tab-helpers"));
    ASSERT_TRUE(first && last);
    EXPECT_GT(first->mapToScene({}).x(), last->mapToScene({}).x());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
