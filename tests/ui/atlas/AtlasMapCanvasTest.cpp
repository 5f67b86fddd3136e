#include "brain/fixtures/BrainFixture.hpp"
#include "brain/travel/Travel.hpp"
#include "core/fixtures/Patience.hpp"
#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasTerrainWorks.hpp"
#include "render/theme/FontLibrary.hpp"
#include "ui/atlas/AtlasText.hpp"
#include "ui/atlas/AtlasViews.hpp"
#include "render/atlas/AtlasLifeFrame.hpp"
#include "ui/atlas/map/AtlasLife.hpp"
#include "ui/atlas/map/AtlasMapState.hpp"
#include "ui/atlas/scenery/AtlasScenery.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The map alone in a 540 × 450 window over the atlas's model, its settling on a clock the test
// runs by hand.
struct MapOnScreen : test::PanelOnScreen {
    brain::testing::BrainFixture f;
    core::Uuid miso = f.add("Miso");
    test::FakeFriendsApps around{&f.brain};
    AtlasModel model{around.door, around};
    AtlasMapContext map{render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts")};
    QQuickWindow own;
    QQuickItem* view = nullptr;
    std::vector<std::function<void()>> pending;
    int cancelled = 0;

    explicit MapOnScreen(render::AppearanceChoice look = render::AppearanceChoice::light) : PanelOnScreen(look) {
        AtlasViews::registerWith(router, model);
        map.registerWith(router);
        view = router.makeView("AtlasMapMode");
        if (!view) return;
        state()->setLater([this](double seconds, std::function<void()> job) {
            EXPECT_DOUBLE_EQ(seconds, 0.18);
            auto live = std::make_shared<bool>(true);
            pending.push_back([live, job = std::move(job)] {
                if (*live) job();
            });
            return std::function<void()>([this, live] {
                if (std::exchange(*live, false)) ++cancelled;
            });
        });
        own.resize(540, 450);
        fillWith(*view, own);
        own.show();
        window = &own;
        showRows(model.entries("all", ""));
    }
    AtlasMapState* state() const { return qobject_cast<AtlasMapState*>(view->property("state").value<QObject*>()); }
    void showRows(const QVariantList& rows) {
        view->setProperty("rows", rows);
        settle();
    }
    // The settle timer runs out.
    void settleTimeRunsOut() {
        for (auto& job : std::exchange(pending, {})) job();
        settle();
    }
    bool wheel(QPointF at, QPoint pixels, QPoint angle, Qt::KeyboardModifiers modifiers = {}) {
        QWheelEvent event(at, own.mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&own, &event);
        settle();
        return event.isAccepted();
    }
    void pinch(double magnification, QPointF at) {
        QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at,
                                  own.mapToGlobal(at), magnification, {});
        QGuiApplication::sendEvent(&own, &event);
        settle();
    }
    QPointF origin() const { return state()->origin(); }
    AtlasLife* life() const { return qobject_cast<AtlasLife*>(find(QStringLiteral("atlasLife"))); }
    // The life's frames asked for are painted and shown, the one asked for while another painted too.
    void lifeCatchesUp() {
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::processEvents();
            life()->drain();
        }
    }
};

void expectNear(QPointF got, QPointF want, const char* what) {
    EXPECT_NEAR(got.x(), want.x(), 1e-6) << what;
    EXPECT_NEAR(got.y(), want.y(), 1e-6) << what;
}

// A wheel over the whole map leaves it to the page around it; with Ctrl it zooms around the
// pointer; zoomed in, touchpads pan by their pixels and wheels by twelve points a line.
TEST(AtlasMapCanvas, TheWheelPansAZoomedMapAndZoomsWithCtrl) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    const QPointF at(135, 225);
    EXPECT_FALSE(screen.wheel(at, {}, {0, -120})) << "goes on to the page";
    EXPECT_EQ(screen.state()->mapScale(), 1);
    EXPECT_TRUE(screen.pending.empty());

    EXPECT_TRUE(screen.wheel(at, {}, {0, 120}, Qt::ControlModifier));
    EXPECT_NEAR(screen.state()->mapScale(), std::exp(0.08), 1e-9);
    expectNear(screen.origin(), at * std::exp(0.08) - at, "the point under the pointer stays");
    EXPECT_TRUE(screen.wheel(at, {0, 50}, {}, Qt::ControlModifier));
    EXPECT_NEAR(screen.state()->mapScale(), std::exp(0.08 + 0.5), 1e-9) << "a touchpad's pixels zoom finer";

    const QPointF before = screen.origin();
    EXPECT_TRUE(screen.wheel(at, {0, -30}, {0, -90}));
    expectNear(screen.origin(), before + QPointF(0, 30), "pixels pan as they are");
    EXPECT_TRUE(screen.wheel(at, {}, {-120, 0}));
    expectNear(screen.origin(), before + QPointF(12, 30), "a wheel's line is twelve points");
    EXPECT_TRUE(screen.state()->interacting());
}

// A pinch zooms at once, but the terrain's detail follows only 0.18 s after the last one.
TEST(AtlasMapCanvas, APinchSettlesTheDetailAfterItsLastStep) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    auto* scenery = screen.find(QStringLiteral("atlasScenery"));
    ASSERT_NE(scenery, nullptr);
    qobject_cast<AtlasScenery*>(scenery)->setSettleDelay(std::chrono::milliseconds(0));
    // The terrain's picture for what the map shows is painted and taken.
    const auto painted = [&] {
        return QTest::qWaitFor(
            [&] {
                screen.map.works()->drain();
                return !scenery->property("painting").toBool();
            },
            kobble::test::patienceMs);
    };
    ASSERT_TRUE(painted()) << "the whole map's picture";
    const QPointF centre(270, 225);
    screen.pinch(0.3, centre);
    screen.pinch(0.4, centre);
    EXPECT_NEAR(screen.state()->mapScale(), 1.3 * 1.4, 1e-9);
    EXPECT_TRUE(screen.state()->interacting());
    EXPECT_EQ(scenery->property("detail").toInt(), 0) << "unchanged while pinching";
    EXPECT_EQ(screen.cancelled, 1) << "each step restarts the wait";
    EXPECT_FALSE(scenery->property("painting").toBool()) << "a pinch keeps the detail, and its picture";
    screen.settleTimeRunsOut();
    EXPECT_FALSE(screen.state()->interacting());
    EXPECT_EQ(scenery->property("detail").toInt(), 1);
    expectNear(screen.state()->project({0.5, 0.5}), centre, "the middle stays in the middle");
    EXPECT_TRUE(scenery->property("painting").toBool()) << "the new detail's picture is still to come";
    EXPECT_TRUE(painted()) << "the new detail's picture";

    // A button settles at once.
    ASSERT_TRUE(screen.click(QStringLiteral("atlasZoomIn")));
    EXPECT_DOUBLE_EQ(screen.state()->mapScale(), 2.6);
    EXPECT_EQ(scenery->property("detail").toInt(), 2);
    EXPECT_EQ(screen.cancelled, 1) << "nothing was waiting";
}

// This desktop has no smart magnify: a double-click zooms in to 2.4 around it, or back out.
TEST(AtlasMapCanvas, ADoubleClickZoomsInAndBackOut) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    const QPoint at(270, 340); // over the sea's and the land's colours, clear of every pin
    QTest::mouseDClick(&screen.own, Qt::LeftButton, {}, at);
    screen.settle();
    EXPECT_DOUBLE_EQ(screen.state()->mapScale(), 2.4);
    expectNear(screen.origin(), QPointF(at) * 2.4 - QPointF(at), "around the pointer");
    EXPECT_EQ(screen.state()->detail(), 2) << "at once";
    screen.lifeCatchesUp();
    screen.keep("atlas-map-zoomed-light");
    QTest::mouseDClick(&screen.own, Qt::LeftButton, {}, at);
    screen.settle();
    EXPECT_DOUBLE_EQ(screen.state()->mapScale(), 1);
    EXPECT_EQ(screen.state()->detail(), 0);
}

// Zoomed in, a drag moves the map with the pointer; the whole map stays where it is.
TEST(AtlasMapCanvas, ADragPansAZoomedMap) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    const auto drag = [&](QPoint from, QPoint by) {
        QTest::mousePress(&screen.own, Qt::LeftButton, {}, from);
        QTest::mouseMove(&screen.own, from + by / 2);
        QTest::mouseMove(&screen.own, from + by);
        QTest::mouseRelease(&screen.own, Qt::LeftButton, {}, from + by);
        screen.settle();
    };
    const QPoint grip(270, 340);
    drag(grip, {-60, -30});
    expectNear(screen.origin(), {0, 0}, "the whole map");
    EXPECT_FALSE(screen.state()->interacting());
    screen.state()->zoomStep(1);
    const QPointF zoomed = screen.origin();
    drag(grip, {-60, -30});
    expectNear(screen.origin(), zoomed + QPointF(60, 30), "with the pointer");
    EXPECT_TRUE(screen.state()->interacting());
}

TEST(AtlasMapCanvas, KeysPanAndZoomAndTheButtonsKnowTheirEnds) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    auto* gestures = screen.find(QStringLiteral("atlasGestures"));
    ASSERT_NE(gestures, nullptr);
    gestures->forceActiveFocus();
    EXPECT_FALSE(screen.find(QStringLiteral("atlasZoomOut"))->isEnabled()) << "the whole map is the least";
    screen.key(Qt::Key_Right);
    expectNear(screen.origin(), {0, 0}, "the whole map does not move");
    QTest::keyClick(&screen.own, '=');
    screen.settle();
    EXPECT_DOUBLE_EQ(screen.state()->mapScale(), 1.7) << "as \"+\" does";
    const QPointF zoomed = screen.origin();
    screen.key(Qt::Key_Right);
    screen.key(Qt::Key_Down);
    expectNear(screen.origin(), zoomed + QPointF(48, 48), "arrows move by 48 points");
    EXPECT_FALSE(screen.state()->interacting());
    for (int i = 0; i < 3; ++i) QTest::keyClick(&screen.own, '+');
    screen.settle();
    EXPECT_DOUBLE_EQ(screen.state()->mapScale(), 3.4);
    EXPECT_FALSE(screen.find(QStringLiteral("atlasZoomIn"))->isEnabled());
    EXPECT_TRUE(screen.find(QStringLiteral("atlasZoomOut"))->isEnabled());
    EXPECT_NE(screen.find(QStringLiteral("atlasOverview")), nullptr) << "zoomed in, the minimap shows";
    QTest::keyClick(&screen.own, '-');
    screen.settle();
    EXPECT_DOUBLE_EQ(screen.state()->mapScale(), 2.6);
    ASSERT_TRUE(screen.click(QStringLiteral("atlasShowEveryone")));
    EXPECT_DOUBLE_EQ(screen.state()->mapScale(), 1);
    EXPECT_EQ(screen.find(QStringLiteral("atlasOverview")), nullptr);
}

// A pin's click picks it; the page's selection then brings it to the middle, zoomed in.
TEST(AtlasMapCanvas, APinsClickPicksItAndTheMapGoesToIt) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    QSignalSpy picked(screen.view, SIGNAL(picked(QString)));
    ASSERT_TRUE(screen.click(QStringLiteral("atlasMarker-place.spark-valley")));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].toString(), "place.spark-valley");
    screen.view->setProperty("selection", "place.spark-valley");
    screen.settle();
    EXPECT_DOUBLE_EQ(screen.state()->mapScale(), 2.6);
    const auto fair = content::atlas::Place::withID("spark-valley");
    expectNear(screen.state()->project({fair->x, fair->y}), {270, 225}, "in the middle");
    auto* pin = screen.find(QStringLiteral("placePin"), screen.find(QStringLiteral("atlasMarker-place.spark-valley")));
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->property("selected").toBool());
    EXPECT_EQ(pin->property("label").toString(), "Spark Valley. A science fair in a canyon.");
    EXPECT_EQ(screen.find(QStringLiteral("homePin"))->property("label").toString(), "Home. Miso");
    EXPECT_GE(pin->width(), 44);
    EXPECT_GE(pin->height(), 44);

    ASSERT_TRUE(screen.click(QStringLiteral("atlasGoHome")));
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[1][0].toString(), "home");
    expectNear(screen.state()->project({0.5, 0.5}), {270, 225}, "home stands in the middle");
}

// A friend who has shared no household yet, as the atlas's model lists it.
QVariantMap friendRow(const QString& id, const QString& name, double x, double y) {
    const friends::Friend friendHome{.id = id.toStdString(), .displayName = name.toStdString()};
    return {{"key", "friend." + id}, {"title", name}, {"subtitle", ""}, {"x", x}, {"y", y}, {"tint", "#F6C445"},
            {"label", QString::fromStdString(atlas::friendLabel(friendHome))}};
}

// Names as the friends wrote them, never read as markup.
void expectPlain(QQuickItem* text, const QString& name) {
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), name);
    EXPECT_EQ(text->property("textFormat").toInt(), 0) << "Text.PlainText";
}

// Friends' cottages that crowd show as one count; its list names each household and picks the
// one chosen. A cottage alone stands as itself.
TEST(AtlasMapCanvas, AClusterListsItsHouseholdsAndPicksOne) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    const QString tricky = "<b>Sam</b> & co";
    screen.showRows({friendRow("b", "Robin", 0.32, 0.3), friendRow("a", tricky, 0.3, 0.3), friendRow("c", "Kit", 0.9, 0.1)});
    // On the whole map every cottage gathers in one marker.
    auto* cluster = screen.find(QStringLiteral("atlasCluster"));
    ASSERT_NE(cluster, nullptr);
    EXPECT_EQ(cluster->property("count").toInt(), 3);
    EXPECT_EQ(screen.find(QStringLiteral("cottagePin")), nullptr);
    QSignalSpy picked(screen.view, SIGNAL(picked(QString)));
    ASSERT_TRUE(screen.click(QStringLiteral("atlasCluster")));
    auto* list = screen.find(QStringLiteral("atlasClusterList"));
    ASSERT_NE(list, nullptr);
    screen.keep("atlas-map-cluster-light");
    expectPlain(screen.find(QStringLiteral("atlasClusterMemberName"), list), tricky);
    ASSERT_TRUE(screen.click(QStringLiteral("atlasClusterMember"), Qt::LeftButton, list));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].toString(), "friend.a") << "the first by key";
    EXPECT_EQ(screen.find(QStringLiteral("atlasClusterList")), nullptr) << "choosing closes the list";

    screen.showRows({friendRow("a", tricky, 0.3, 0.3)});
    auto* alone = screen.find(QStringLiteral("cottagePin"));
    ASSERT_NE(alone, nullptr);
    expectPlain(screen.find(QStringLiteral("cottageName"), alone), tricky);
    EXPECT_EQ(alone->property("label").toString(), tricky + "'s cottage. Their cottage");
    ASSERT_TRUE(screen.click(QStringLiteral("cottagePin")));
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[1][0].toString(), "friend.a");
}

// The map over the household's entries, in both appearances, zoomed in so the pins' names show.
TEST(AtlasMapCanvas, ScreenshotsLightAndDark) {
    for (const bool dark : {false, true}) {
        MapOnScreen screen(dark ? render::AppearanceChoice::dark : render::AppearanceChoice::light);
        ASSERT_NE(screen.view, nullptr);
        brain::travel::beginVacation(screen.f.brain, screen.miso, *content::atlas::Place::withID("pebble-lake"),
                                     brain::VacationLength::twoHours);
        screen.model.refresh();
        screen.showRows(screen.model.entries("all", ""));
        screen.settle();
        QCoreApplication::processEvents();
        screen.map.works()->drain();
        screen.settle();
        const std::string look = dark ? "dark" : "light";
        screen.keep("atlas-map-whole-" + look);
        qobject_cast<AtlasScenery*>(screen.find(QStringLiteral("atlasScenery")))->setSettleDelay(std::chrono::milliseconds(0));
        screen.state()->focusOn(0.84, 0.42);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            screen.map.works()->drain();
        }
        screen.lifeCatchesUp();
        const QImage zoomed = screen.keep("atlas-map-pins-" + look);
        EXPECT_NE(screen.find(QStringLiteral("atlasMarker-place.pebble-lake")), nullptr);
        EXPECT_NE(screen.find(QStringLiteral("placePinRing"), screen.find(QStringLiteral("atlasMarker-place.pebble-lake"))),
                  nullptr) << "someone holidays there";
        EXPECT_FALSE(zoomed.isNull());
    }
}

// Where a region's name, halo and all, lies on a w × h map: the box of what its lettering inks.
QRect regionNameInk(const content::atlas::Region& region, QSize size,
                    std::shared_ptr<const render::FontLibrary> fonts) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        auto map = render::atlas::AtlasPainter::over(render::atlas::AtlasPaintContext::live(painter),
                                                     size.width(), size.height(), false, 0);
        map.fonts = std::move(fonts);
        map.regionName(region, map.pinBoxes());
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink;
}

// With nobody away, every place's name sits 2 points under its disc and clear of every region's
// name; a ring around the disc while pets holiday there takes the name down with it.
TEST(AtlasMapCanvas, PlaceNamesStandUnderTheirBadgesClearOfTheRegionNames) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    const auto fonts =
        render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
    std::vector<std::pair<QString, QRect>> regionNames;
    for (const content::atlas::Region& region : content::atlas::Region::all()) {
        regionNames.emplace_back(QString::fromStdString(region.name()),
                                 regionNameInk(region, QSize(540, 450), fonts));
        ASSERT_FALSE(regionNames.back().second.isEmpty()) << region.id;
    }

    const auto sceneRect = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    for (const content::atlas::Place& place : content::atlas::Place::all()) {
        const QString marker = QStringLiteral("atlasMarker-place.") + QString::fromUtf8(place.id);
        QQuickItem* pin = screen.find(marker);
        ASSERT_NE(pin, nullptr) << marker.toStdString();
        const QQuickItem* badgeItem = screen.find(QStringLiteral("placePinBadge"), pin);
        const QQuickItem* nameItem = screen.find(QStringLiteral("placePinName"), pin);
        ASSERT_TRUE(badgeItem != nullptr && nameItem != nullptr) << place.id;
        const QRectF badge = sceneRect(badgeItem);
        const QRectF name = sceneRect(nameItem);
        EXPECT_EQ(badge.height(), 32) << place.id;
        EXPECT_EQ(name.top(), badge.bottom() + 2) << place.id;
        for (const auto& [region, ink] : regionNames)
            EXPECT_FALSE(name.intersects(ink)) << place.id << " over " << region.toStdString();
    }

    brain::travel::beginVacation(screen.f.brain, screen.miso,
                                 *content::atlas::Place::withID("mount-marmalade"),
                                 brain::VacationLength::twoHours);
    screen.model.refresh();
    screen.showRows(screen.model.entries("all", ""));
    QQuickItem* visited = screen.find(QStringLiteral("atlasMarker-place.mount-marmalade"));
    ASSERT_NE(visited, nullptr);
    const QQuickItem* ringed = screen.find(QStringLiteral("placePinBadge"), visited);
    const QQuickItem* name = screen.find(QStringLiteral("placePinName"), visited);
    ASSERT_TRUE(ringed != nullptr && name != nullptr);
    EXPECT_EQ(sceneRect(ringed).height(), 40) << "the ring";
    EXPECT_EQ(sceneRect(name).top(), sceneRect(ringed).bottom() + 2);
}

// The life runs while the map is shown and still, at 24 frames a second or 8 saving power, stops
// while its window is hidden or minimized, and its clock goes on from where a pause left it.
TEST(AtlasMapCanvas, TheLifeRunsOnlyWhileItIsWorthIt) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    AtlasLife* life = screen.life();
    ASSERT_NE(life, nullptr);
    // The tests' screens ask for less motion; here the life may move.
    EXPECT_FALSE(life->running());
    life->setReduceMotion(false);
    double now = 100;
    life->setClock([&now] { return now; });
    EXPECT_TRUE(life->running());
    EXPECT_EQ(life->frameInterval(), 42) << "at most 24 frames a second";
    now += 5;
    EXPECT_DOUBLE_EQ(life->lifeTime(), 5);

    screen.pinch(0.5, {270, 225});
    EXPECT_FALSE(life->running()) << "still while zooming";
    now += 30;
    EXPECT_DOUBLE_EQ(life->lifeTime(), 5) << "the clock waits";
    const int asked = life->framesRequested();
    screen.wheel({270, 225}, {0, -10}, {});
    life->drain();
    screen.settle();
    EXPECT_GT(life->framesRequested(), asked) << "a pause still follows the pan, at its frozen time";
    screen.settleTimeRunsOut();
    EXPECT_TRUE(life->running());
    now += 2;
    EXPECT_DOUBLE_EQ(life->lifeTime(), 7) << "on from where it stopped";

    bool saving = true;
    life->setLowPower([&saving] { return saving; });
    EXPECT_EQ(life->frameInterval(), 125);

    // The window off the screen and back: hidden and shown as the panel closes and opens, and
    // minimized and restored from the task bar.
    const auto awayAndBack = [&](const char* away, const std::function<void()>& leave,
                                 const std::function<void()>& come) {
        leave();
        QCoreApplication::processEvents();
        EXPECT_FALSE(life->running()) << "the window " << away;
        const int frames = life->framesRequested();
        now += 60;
        QCoreApplication::processEvents();
        EXPECT_EQ(life->framesRequested(), frames) << "no frame while " << away;
        come();
        QCoreApplication::processEvents();
        EXPECT_TRUE(life->running()) << "the window back after " << away;
        EXPECT_DOUBLE_EQ(life->lifeTime(), 7);
    };
    awayAndBack("hidden", [&] { screen.own.hide(); }, [&] { screen.own.show(); });
    awayAndBack("minimized", [&] { screen.own.showMinimized(); }, [&] { screen.own.showNormal(); });
}

// Hidden, the life lets go of the pictures it keeps for frames to come (the foam's strip, clouds,
// boats and the images it paints into); shown again, its next frame makes them anew.
TEST(AtlasMapCanvas, TheLifeKeepsNoPicturesWhileItsWindowIsHidden) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    AtlasLife* life = screen.life();
    ASSERT_NE(life, nullptr);
    double now = 30;
    life->setClock([&now] { return now; });
    life->setReduceMotion(false);
    life->setTrails({QStringLiteral("pebble-lake")});
    screen.lifeCatchesUp();
    EXPECT_GT(life->keptBytes(), 0u);

    screen.own.hide();
    QCoreApplication::processEvents();
    life->drain();
    EXPECT_EQ(life->keptBytes(), 0u);

    screen.own.show();
    QCoreApplication::processEvents();
    now += 1;
    life->setTrails({QStringLiteral("sunny-cove")});
    screen.lifeCatchesUp();
    EXPECT_GT(life->keptBytes(), 0u);
    EXPECT_FALSE(life->image().isNull());
}

// The map ready: its terrain painted and shown.
void terrainShown(MapOnScreen& screen) {
    screen.settle();
    QCoreApplication::processEvents();
    screen.map.works()->drain();
    screen.settle();
}

int pixelsApart(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + b.width() * b.height();
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

// Frame after frame, the map shows what a window painting it afresh shows: nothing of an earlier
// frame stays.
TEST(AtlasMapCanvas, EachFrameOfTheLifeShowsAsAFreshWindowShowsIt) {
    const QStringList trails{QStringLiteral("pebble-lake"), QStringLiteral("sunny-cove")};
    MapOnScreen running;
    ASSERT_NE(running.view, nullptr);
    terrainShown(running);
    AtlasLife* life = running.life();
    ASSERT_NE(life, nullptr);
    double now = 0;
    life->setClock([&now] { return now; });
    life->setReduceMotion(false);
    QImage before = running.settle();
    for (int frame = 0; frame < 12; ++frame) {
        now += 0.35;
        life->setTrails(frame % 2 == 0 ? trails : QStringList{QStringLiteral("pebble-lake")});
        running.lifeCatchesUp();
        const QImage shown = running.settle();
        EXPECT_GT(pixelsApart(before, shown), 0) << "frame " << frame << " moved";
        before = shown;
    }
    life->setTrails(trails);
    running.lifeCatchesUp();
    const double shownAt = life->lifeTime();
    const QImage renewed = running.settle();

    MapOnScreen whole;
    terrainShown(whole);
    double then = 0;
    whole.life()->setClock([&then] { return then; });
    whole.life()->setReduceMotion(false);
    then = shownAt;
    whole.life()->setTrails(trails);
    whole.lifeCatchesUp();
    EXPECT_EQ(pixelsApart(renewed, whole.settle()), 0);
}

// The pixels of `a` and `b` (of one size) a colour channel of which differs by more than `tolerance`.
int pixelsFarApart(const QImage& a, const QImage& b, int tolerance) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            apart += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))}) > tolerance;
        }
    return apart;
}

// The visible items named `name` under `item`.
int visibleNamed(QQuickItem* item, const QString& name) {
    int found = 0;
    for (QQuickItem* child : item->childItems())
        found += (child->isVisible() && child->objectName() == name) + visibleNamed(child, name);
    return found;
}

// The layers kept as pictures under `item`.
void collectLayers(QQuickItem* item, std::vector<QObject*>& layers) {
    for (QQuickItem* child : item->childItems()) {
        auto* layer = child->property("layer").value<QObject*>();
        if (layer != nullptr && layer->property("enabled").toBool()) layers.push_back(layer);
        else collectLayers(child, layers);
    }
}

// Every pin of the map draws live instead of copying its picture. Found first: a layer let go of
// takes the item that showed it along.
void drawEveryPinLive(QQuickItem* markers) {
    std::vector<QObject*> layers;
    collectLayers(markers, layers);
    for (QObject* layer : layers) layer->setProperty("enabled", false);
}

// The pins copied from their pictures show as they do drawn live, whole: a selected place's
// border, and its three pets on holiday standing out beside its badge past its short name; a
// pin's picture follows the pin as it changes.
TEST(AtlasMapCanvas, PinsShowAsTheyDoDrawnLive) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    const auto place = content::atlas::Place::withID("harbor-hop");
    for (const core::Uuid& pet : {screen.miso, screen.f.add("Bean"), screen.f.add("Pip")})
        brain::travel::beginVacation(screen.f.brain, pet, *place, brain::VacationLength::twoHours);
    screen.model.refresh();
    screen.showRows(screen.model.entries("all", ""));
    terrainShown(screen);
    screen.life()->setReduceMotion(true);
    screen.lifeCatchesUp();
    const QString marker = QStringLiteral("atlasMarker-place.harbor-hop");
    ASSERT_TRUE(screen.click(marker));
    screen.view->setProperty("selection", "place.harbor-hop");
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        screen.map.works()->drain();
    }
    screen.lifeCatchesUp();
    QQuickItem* pin = screen.find(QStringLiteral("placePin"), screen.find(marker));
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(pin->property("selected").toBool());
    EXPECT_EQ(visibleNamed(pin, QStringLiteral("placePinAvatar")), 3);
    const QImage copied = screen.settle();
    drawEveryPinLive(screen.find(QStringLiteral("atlasMarkers")));
    const QImage live = screen.settle();
    ASSERT_EQ(copied.size(), live.size());
    // Text and icons blended once onto the picture, then onto the map, come out a shade apart at
    // their edges; anything cut off or misplaced is far apart.
    EXPECT_EQ(pixelsFarApart(copied, live, 48), 0);
}

// Under reduce motion the life stands still at its start.
TEST(AtlasMapCanvas, ReduceMotionShowsTheLifeStill) {
    MapOnScreen screen;
    ASSERT_NE(screen.view, nullptr);
    AtlasLife* life = screen.life();
    ASSERT_NE(life, nullptr);
    double now = 40;
    life->setClock([&now] { return now; });
    now += 9;
    life->setReduceMotion(true);
    EXPECT_FALSE(life->running());
    life->drain();
    QCoreApplication::processEvents();
    life->drain();
    QCoreApplication::processEvents();
    const QImage still = render::atlas::lifeImage(
        {.size = QSizeF(540, 450), .scale = 1, .origin = {}, .dark = false, .detail = 0, .t = 0, .trails = {}},
        screen.own.effectiveDevicePixelRatio());
    EXPECT_EQ(life->image(), still);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
