#include "ui/panel/PanelSize.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/panel/StatusPanel.hpp"
#include "ui/router/WindowRouter.hpp"

#include "render/fixtures/Canvas.hpp"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(PanelSize, AvailableHeightFromTheTrayToTheFarEdge) {
    const QRect underTopBar(0, 25, 1440, 875); // 900 high, a 25-point bar on top
    struct Case {
        std::optional<QRect> free;
        int anchor;
        int available;
    };
    const Case cases[] = {
        {underTopBar, 25, 847},
        {QRect(0, 25, 2560, 1975), 25, 1040},      // a tall screen: the cap
        {QRect(0, 25, 800, 275), 25, 320},         // a short one: the floor wins
        {QRect(0, 0, 1440, 860), 860, 832},        // standing on a bottom panel: upward
        {std::nullopt, 0, PanelSize::withoutScreen},
    };
    for (const auto& c : cases) EXPECT_EQ(PanelSize::available(c.free, c.anchor), c.available) << c.anchor;
}

TEST(PanelSize, OpensAtTheHomeHeightWithinItsBounds) {
    EXPECT_EQ(PanelSize::opening(847, 300), 420);
    EXPECT_EQ(PanelSize::opening(847, 900), 847);
    EXPECT_EQ(PanelSize::opening(847, std::nullopt), 847);
    EXPECT_EQ(PanelSize::opening(320, 300), 320);
}

TEST(PanelSize, ResizeWithinTheFloorAndTheRoom) {
    EXPECT_EQ(PanelSize::resized(600, 100, 847), 320);
    EXPECT_EQ(PanelSize::resized(600, 5000, 847), 847);
    EXPECT_EQ(PanelSize::resized(600, 601, 847), std::nullopt);
    EXPECT_EQ(PanelSize::resized(600, 599, 847), std::nullopt);
    EXPECT_EQ(PanelSize::resized(600, 598, 847), 598);
}

TEST(PanelSize, PlacedByTheClickInsideTheFreeArea) {
    const QRect free(0, 30, 1920, 1050);
    // Clicked near the right end of a top bar: hangs below it, kept on the screen.
    EXPECT_EQ(PanelSize::placed(free, QPoint(1900, 10), 500), QRect(1340, 30, 580, 500));
    // Clicked on a bottom bar: stands on it.
    const QRect overBottomBar(0, 0, 1920, 1040);
    EXPECT_EQ(PanelSize::placed(overBottomBar, QPoint(960, 1060), 400), QRect(670, 640, 580, 400));
    // No tray: the top-right corner.
    EXPECT_EQ(PanelSize::placed(free, std::nullopt, 500), QRect(1340, 30, 580, 500));
}

struct Panelled {
    Panelled() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        router.registerView("PanelView", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/panel/PanelStandIn.qml")));
    }
    bool applicationReady = (render::test::ensureGuiApplication(), true);
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    StatusPanel panel{router};
};

TEST(StatusPanel, OpensOnceResizesWhileOpenAndClosesHome) {
    Panelled p;
    p.panel.resizePanel(500); // closed: dropped
    EXPECT_FALSE(p.panel.shown());

    EXPECT_FALSE(p.router.inSight().any());
    p.panel.showPanel();
    ASSERT_TRUE(p.panel.shown());
    EXPECT_TRUE(p.router.inSight().any()) << "the views read again while the panel shows";
    QQuickWindow* window = p.panel.window();
    const int room = QGuiApplication::primaryScreen()->availableGeometry().height() - PanelSize::margin;
    EXPECT_EQ(p.panel.availableHeight(), std::clamp(room, PanelSize::lowest, PanelSize::tallest));
    EXPECT_EQ(window->width(), PanelSize::width);
    EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
    p.panel.showPanel(); // already open: nothing
    EXPECT_EQ(p.panel.window(), window);

    p.panel.resizePanel(100);
    EXPECT_EQ(window->height(), PanelSize::lowest);
    p.panel.resizePanel(5000);
    EXPECT_EQ(window->height(), p.panel.availableHeight());

    p.router.openApp(PanelApp::story); // an app inside the panel
    EXPECT_EQ(p.router.state().panelApp(), PanelApp::story);
    p.router.door().open(app::windows::Settings{"general"}); // refused (no view here): the panel stays
    EXPECT_TRUE(p.panel.shown());
    p.panel.closePanel();
    EXPECT_FALSE(p.panel.shown());
    EXPECT_EQ(p.router.state().panelApp(), std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(p.router.inSight().any());
}

// Where Qt does not know the desktop's bars, the panel keeps to what the desktop leaves beside
// them: a 26-point bar on top, and the panel hangs below it, no taller than the rest.
TEST(StatusPanel, OpensWithinTheAreaTheBarsLeave) {
    bool ready = (render::test::ensureGuiApplication(), true);
    ASSERT_TRUE(ready);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    router.registerView("PanelView", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/panel/PanelStandIn.qml")));
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    const QRect usable = whole.adjusted(0, 26, 0, 0);
    QRect placed;
    StatusPanel panel{router, [&](const QWindow&, QRect frame) { placed = frame; },
                      [&](const QScreen&) { return std::optional(usable); }};
    panel.showPanel();
    ASSERT_TRUE(panel.shown());
    EXPECT_EQ(placed.top(), usable.top());
    EXPECT_EQ(placed.right(), usable.right());
    EXPECT_EQ(panel.availableHeight(), std::clamp(usable.height() - PanelSize::margin, PanelSize::lowest, PanelSize::tallest));
    panel.closePanel();
    panel.dropSpare();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(StatusPanel, OpensAtTheMeasuredHomeHeight) {
    Panelled p;
    p.panel.setHomeHeight(300);
    p.panel.toggle(std::nullopt);
    ASSERT_TRUE(p.panel.shown());
    EXPECT_EQ(p.panel.window()->height(), std::min(PanelSize::lowestHome, p.panel.availableHeight()));
    p.panel.toggle(std::nullopt);
    EXPECT_FALSE(p.panel.shown());
}

// The panel's view, as its window holds it.
QQuickItem* shownView(StatusPanel& panel) {
    QQuickWindow* window = panel.window();
    if (window == nullptr || window->contentItem()->childItems().isEmpty()) return nullptr;
    return window->contentItem()->childItems().front();
}

// A closing starts making the next view; the next opening at the home page shows that one, read
// again and visible. An app asked for while closed opens in a view made with it.
TEST(StatusPanel, ALaterOpeningShowsTheViewMadeAheadReadAgain) {
    Panelled p;
    p.panel.showPanel();
    QQuickItem* first = shownView(p.panel);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->property("freshened").toInt(), 1) << "made at the opening";

    p.panel.closePanel();
    QCoreApplication::processEvents(); // the next view is begun
    p.panel.showPanel();
    QQuickItem* later = shownView(p.panel);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->property("freshened").toInt(), 2) << "made ahead, read again at the opening";
    EXPECT_TRUE(later->isVisible());
    EXPECT_EQ(later->size(), QSizeF(p.panel.window()->size()));

    p.panel.closePanel();
    QCoreApplication::processEvents();
    p.router.openApp(PanelApp::story);
    QQuickItem* app = shownView(p.panel);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->property("freshened").toInt(), 1) << "made for the app";
    p.panel.closePanel();
    p.panel.dropSpare();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Alt+F4 hides the window the window manager was asked to close; the panel opens again after it.
TEST(StatusPanel, OpensAgainAfterTheWindowManagerClosedIt) {
    Panelled p;
    p.panel.showPanel();
    ASSERT_TRUE(p.panel.shown());
    p.panel.window()->close();
    EXPECT_FALSE(p.panel.shown());
    QCoreApplication::processEvents(); // the closing is finished
    p.panel.showPanel();
    ASSERT_TRUE(p.panel.shown());
    EXPECT_TRUE(p.panel.window()->isVisible());
    p.panel.closePanel();
    p.panel.dropSpare();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(StatusPanel, WithoutItsViewNothingOpens) {
    bool ready = (render::test::ensureGuiApplication(), true);
    ASSERT_TRUE(ready);
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    StatusPanel panel{router};
    panel.showPanel();
    EXPECT_FALSE(panel.shown());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
