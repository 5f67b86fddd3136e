#include "ui/atlas/scenery/AtlasMapContext.hpp"
#include "ui/atlas/scenery/AtlasScenery.hpp"

#include "render/atlas/AtlasTerrainWorks.hpp"
#include "render/theme/FontLibrary.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"

#include <QCoreApplication>
#include <QPainter>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using render::atlas::AtlasTerrainKey;

// The map mode in a window of its own, 540 by 450 as the atlas designs its map.
struct MapModeOnScreen : test::PanelOnScreen {
    explicit MapModeOnScreen(render::AppearanceChoice look, std::function<bool()> listening = {})
        : PanelOnScreen(look),
          map(render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts"),
              std::move(listening)) {
        map.registerWith(router);
        view = router.makeView("AtlasMapMode");
        if (!view) return;
        own.resize(540, 450);
        fillWith(*view, own);
        own.show();
        window = &own;
        // The terrain alone: the life over it moves with the clock.
        if (QQuickItem* life = find(QStringLiteral("atlasLife"))) life->setVisible(false);
        settle();
    }
    // The painting asked for, done and its image handed to the item, as the next events would.
    void finishPainting() {
        QCoreApplication::processEvents();
        map.works()->drain();
        QCoreApplication::processEvents();
    }
    AtlasScenery* scenery() const { return qobject_cast<AtlasScenery*>(find(QStringLiteral("atlasScenery"))); }
    // What the atlas app's QML reads to choose between the map and the list.
    QVariant read(const QString& expression) const {
        QQmlExpression reading(qmlContext(view), view, expression);
        return reading.evaluate();
    }

    AtlasMapContext map;
    QQuickWindow own;
    QQuickItem* view = nullptr;
};

QColor seaColour(bool dark) { return dark ? QColor::fromRgbF(0.29f, 0.36f, 0.39f) : QColor::fromRgbF(0.75f, 0.91f, 0.96f); }

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

TEST(AtlasMapMode, ShowsTheSeaAndASpinnerThenThePaintedMap) {
    for (const bool dark : {false, true}) {
        MapModeOnScreen screen(dark ? render::AppearanceChoice::dark : render::AppearanceChoice::light);
        ASSERT_NE(screen.view, nullptr);
        ASSERT_NE(screen.scenery(), nullptr);
        EXPECT_FALSE(screen.scenery()->ready());
        EXPECT_EQ(screen.scenery()->key(), (AtlasTerrainKey{.width = 540, .height = 450, .detail = 0, .dark = dark, .locale = "en"}))
            << "the whole map at its least detail";
        EXPECT_NE(screen.find(QStringLiteral("atlasSpinner")), nullptr);
        const QImage waiting = screen.keep(dark ? "atlas-map-mode-waiting-dark" : "atlas-map-mode-waiting-light");
        EXPECT_TRUE(near(waiting.pixelColor(4, 4), seaColour(dark)));

        screen.finishPainting();
        EXPECT_TRUE(screen.scenery()->ready());
        const QImage shown = screen.keep(dark ? "atlas-map-mode-dark" : "atlas-map-mode-light");
        EXPECT_EQ(screen.find(QStringLiteral("atlasSpinner")), nullptr);
        // The lowlands' heart is land now, where the sea's colour lay.
        const QColor land = shown.pixelColor(shown.width() * 14 / 100, shown.height() * 49 / 100);
        EXPECT_GT(land.green(), land.blue());
        EXPECT_FALSE(near(land, seaColour(dark)));

        // Zoomed in on the south-east, the compass fills the view's corner.
        auto* state = screen.view->property("state").value<QObject*>();
        ASSERT_NE(state, nullptr);
        QMetaObject::invokeMethod(state, "takeOver",
                                  Q_ARG(QVariantMap, (QVariantMap{{"scale", 2.0}, {"hasPan", true}, {"panX", 540}, {"panY", 450}})));
        const QImage zoomed = screen.keep(dark ? "atlas-map-mode-zoomed-dark" : "atlas-map-mode-zoomed-light");
        EXPECT_NE(zoomed, shown);
    }
}

// The pixels of `shot` within `area` that differ from `want`'s by more than rounding.
int pixelsApart(const QImage& shot, const QImage& want, QRect area) {
    int apart = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!near(shot.pixelColor(x, y), want.pixelColor(x, y))) ++apart;
    return apart;
}

// A still map shows the painted terrain where the view puts it, after every change of the view:
// the terrain drawn over its place on the sea, and never the picture of an earlier view.
TEST(AtlasMapMode, TheTerrainShownFollowsTheView) {
    MapModeOnScreen screen(render::AppearanceChoice::light);
    ASSERT_NE(screen.scenery(), nullptr);
    screen.scenery()->setSettleDelay(std::chrono::milliseconds(0));
    auto* state = screen.view->property("state").value<QObject*>();
    ASSERT_NE(state, nullptr);
    struct View {
        double scale;
        QPointF pan;
    };
    // Each detail's painting is seen from two views.
    for (const View view : {View{1, {}}, View{1.3, {40.5, 30.25}}, View{2, {540, 450}},
                            View{1.6, {120.5, 88.25}}, View{2.6, {301.5, 122.25}}, View{2.6, {20, 400}}}) {
        QMetaObject::invokeMethod(state, "takeOver",
                                  Q_ARG(QVariantMap, (QVariantMap{{"scale", view.scale},
                                                                  {"hasPan", view.scale > 1},
                                                                  {"panX", view.pan.x()},
                                                                  {"panY", view.pan.y()}})));
        screen.settle();
        screen.finishPainting();
        const QImage shot = screen.settle();
        QImage terrain;
        screen.map.works()->request(
            screen.scenery()->key(), {},
            [&terrain](render::atlas::AtlasTerrainArtwork artwork) { terrain = artwork.image; });
        screen.map.works()->drain();
        ASSERT_FALSE(terrain.isNull()) << view.scale;
        QImage want(shot.size(), QImage::Format_RGB32);
        want.setDevicePixelRatio(shot.devicePixelRatio());
        want.fill(seaColour(false));
        {
            QPainter painter(&want);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(screen.scenery()->imageRect(), terrain);
        }
        // Clear of the border, the zoom buttons and the overview.
        EXPECT_EQ(pixelsApart(shot, want, QRect(40, 60, 300, 280)), 0) << view.scale;
    }
}

TEST(AtlasMapMode, ANewAppearanceKeepsTheOldImageUntilItsOwnIsReady) {
    MapModeOnScreen screen(render::AppearanceChoice::light);
    ASSERT_NE(screen.scenery(), nullptr);
    screen.scenery()->setSettleDelay(std::chrono::milliseconds(0));
    screen.finishPainting();
    const QImage light = screen.settle();

    screen.view->setProperty("dark", true);
    EXPECT_TRUE(screen.scenery()->ready());
    EXPECT_EQ(screen.find(QStringLiteral("atlasSpinner")), nullptr);
    EXPECT_EQ(screen.settle(), light); // the light picture stays while the dark one is painted
    screen.finishPainting();
    const QImage dark = screen.settle();
    EXPECT_NE(dark, light);
    EXPECT_LT(dark.pixelColor(4, 4).lightness(), light.pixelColor(4, 4).lightness());

    // Back to light: the cached picture, not a new painting.
    screen.view->setProperty("dark", false);
    screen.settle();
    screen.finishPainting();
    EXPECT_EQ(screen.settle(), light);
    const auto counts = screen.map.works()->counts();
    EXPECT_EQ(counts.preparations, 2);
    EXPECT_EQ(counts.renders, 2);
}

// The painted terrain stays while any map shows it and goes with the last one (a closed atlas
// keeps no pictures); a map made again paints it anew.
TEST(AtlasMapMode, TheTerrainGoesWithTheLastMapShowingIt) {
    MapModeOnScreen screen(render::AppearanceChoice::light);
    ASSERT_NE(screen.scenery(), nullptr);
    screen.finishPainting();
    ASSERT_TRUE(screen.scenery()->ready());
    const std::size_t painted = screen.map.works()->counts().bytes;
    EXPECT_GT(painted, 0U);

    // Another map, made but not shown, holds the works too.
    QQuickItem* other = screen.router.makeView("AtlasMapMode");
    ASSERT_NE(other, nullptr);
    delete std::exchange(screen.view, nullptr);
    EXPECT_EQ(screen.map.works()->counts().bytes, painted) << "kept while a map still shows";
    delete other;
    EXPECT_EQ(screen.map.works()->counts().bytes, 0U) << "dropped once no map shows";

    screen.view = screen.router.makeView("AtlasMapMode");
    ASSERT_NE(screen.view, nullptr);
    fillWith(*screen.view, screen.own);
    screen.settle();
    screen.finishPainting();
    ASSERT_NE(screen.scenery(), nullptr);
    EXPECT_TRUE(screen.scenery()->ready());
    EXPECT_EQ(screen.map.works()->counts().renders, 2) << "painted anew";
}

TEST(AtlasMapMode, TheAppHearsWhetherAScreenReaderListens) {
    bool listening = false;
    MapModeOnScreen screen(render::AppearanceChoice::light, [&listening] { return listening; });
    ASSERT_NE(screen.view, nullptr);
    EXPECT_EQ(screen.read(QStringLiteral("atlasMap.screenReaderListens")), QVariant(false));
    listening = true;
    EXPECT_EQ(screen.read(QStringLiteral("atlasMap.screenReaderListens")), QVariant(true));
    EXPECT_EQ(screen.read(QStringLiteral("atlasMap.loadingLabel")), QVariant(QStringLiteral("Loading…")));
}

TEST(AtlasScenery, KeysAndImageRectsStayWithinBounds) {
    struct SizeCase {
        double length;
        int points;
    };
    for (const SizeCase c : {SizeCase{16384, 16384}, SizeCase{16384.4, 0}, SizeCase{0.3, 1}, SizeCase{0, 0}}) {
        AtlasScenery item;
        item.setSize({c.length, 100});
        EXPECT_EQ(item.key().width, c.points) << c.length;
    }
    struct DetailCase {
        int given, used;
    };
    for (const DetailCase c : {DetailCase{5, 2}, DetailCase{-1, 0}, DetailCase{1, 1}}) {
        AtlasScenery item;
        item.setDetail(c.given);
        EXPECT_EQ(item.key().detail, c.used) << c.given;
    }
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct RectCase {
        double scale;
        QPointF origin;
        QRectF rect;
    };
    for (const RectCase c : {RectCase{2, {10, 20}, {-10, -20, 200, 100}}, RectCase{0, {}, {0, 0, 100, 50}},
                             RectCase{-1, {}, {0, 0, 100, 50}}, RectCase{nan, {nan, 5}, {0, -5, 100, 50}},
                             RectCase{std::numeric_limits<double>::infinity(), {}, {0, 0, 100, 50}}}) {
        AtlasScenery item;
        item.setSize({100, 50});
        item.setMapScale(c.scale);
        item.setOrigin(c.origin);
        EXPECT_EQ(item.imageRect(), c.rect) << c.scale;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
