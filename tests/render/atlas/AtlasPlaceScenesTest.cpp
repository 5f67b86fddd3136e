#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasScenes.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>

#include <QPainter>

#include <optional>
#include <string>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Place;
using Only = std::optional<Place>;

enum class Pass { scenes, extras };

AtlasTerrainCommands recorded(Pass pass, const Only& only, int detail, double w = 540) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    const AtlasPainter painter = test::recordingPainter(recorder, w, w * 5 / 6, false, detail);
    if (pass == Pass::scenes) AtlasScenes(painter, only).scenes();
    else AtlasScenes(painter, only).extras();
    return std::move(recorder->commands);
}

QRectF bounds(const AtlasTerrainCommands& commands) {
    QRectF out;
    for (const auto& command : commands) {
        QRectF r;
        if (const auto* f = std::get_if<AtlasTerrainCommand::Fill>(&command.mark)) r = f->path.boundingRect();
        if (const auto* s = std::get_if<AtlasTerrainCommand::Stroke>(&command.mark)) r = s->path.boundingRect();
        out = out.isNull() ? r : out.united(r);
    }
    return out;
}

AtlasTerrainCommands joined(Pass pass, int detail) {
    AtlasTerrainCommands out;
    for (const Place& place : Place::all()) {
        const auto one = recorded(pass, place, detail);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

// With no place every scene is painted, one after another in the atlas's order, each exactly as
// the place's own picture; so a later scene covers an earlier one where they meet.
TEST(AtlasPlaceScenes, AllPlacesPaintEachSceneInTheAtlassOrder) {
    for (const Pass pass : {Pass::scenes, Pass::extras}) {
        const auto all = recorded(pass, std::nullopt, 2);
        EXPECT_EQ(all, joined(pass, 2));
    }
    for (const Place& place : Place::all()) {
        EXPECT_FALSE(recorded(Pass::scenes, place, 0).empty()) << place.id;
        EXPECT_FALSE(recorded(Pass::extras, place, 1).empty()) << place.id;
    }
}

// Only a place of the atlas, equal in every field, has a scene.
TEST(AtlasPlaceScenes, APlaceTheAtlasDoesNotHaveDrawsNothing) {
    const Place known = Place::all()[3];
    Place unknown = known;
    unknown.id = "atlantis";
    Place moved = known;
    moved.x += 0.01;
    Place retinted = known;
    retinted.tint = "#000000";
    Place resymboled = known;
    resymboled.symbol = "star";
    for (const Place& stranger : {unknown, moved, retinted, resymboled}) {
        EXPECT_TRUE(recorded(Pass::scenes, stranger, 2).empty()) << stranger.id;
        EXPECT_TRUE(recorded(Pass::extras, stranger, 2).empty()) << stranger.id;
    }
}

// The scenes are the same at every detail level; the props come at detail 1, more at detail 2,
// the first level's drawn first.
TEST(AtlasPlaceScenes, PropsGrowWithTheDetailLevel) {
    EXPECT_EQ(recorded(Pass::scenes, std::nullopt, 0), recorded(Pass::scenes, std::nullopt, 2));
    EXPECT_TRUE(recorded(Pass::extras, std::nullopt, 0).empty());
    for (const Place& place : Place::all()) {
        EXPECT_TRUE(recorded(Pass::extras, place, 0).empty()) << place.id;
        const auto first = recorded(Pass::extras, place, 1);
        const auto both = recorded(Pass::extras, place, 2);
        ASSERT_GT(both.size(), first.size()) << place.id;
        EXPECT_TRUE(std::equal(first.begin(), first.end(), both.begin())) << place.id;
        EXPECT_EQ(recorded(Pass::extras, place, 3), both) << place.id;
    }
}

// Positions and sizes follow the canvas: twice as wide, the whole scene is twice as large.
TEST(AtlasPlaceScenes, ScenesScaleWithTheCanvas) {
    for (const Pass pass : {Pass::scenes, Pass::extras}) {
        for (const Place& place : Place::all()) {
            const QRectF small = bounds(recorded(pass, place, 2, 540)), large = bounds(recorded(pass, place, 2, 1080));
            EXPECT_NEAR(large.left(), 2 * small.left(), 1e-6) << place.id;
            EXPECT_NEAR(large.top(), 2 * small.top(), 1e-6) << place.id;
            EXPECT_NEAR(large.width(), 2 * small.width(), 1e-6) << place.id;
            EXPECT_NEAR(large.height(), 2 * small.height(), 1e-6) << place.id;
        }
    }
}

// Each scene stays near its place: none spills more than about 90u from the centre, so the
// destination preview's close-up shows it whole.
TEST(AtlasPlaceScenes, EachSceneStaysAroundItsPlace) {
    for (const Place& place : Place::all()) {
        auto all = recorded(Pass::scenes, place, 2);
        const auto extras = recorded(Pass::extras, place, 2);
        all.insert(all.end(), extras.begin(), extras.end());
        const QRectF box = bounds(all);
        const QPointF c(place.x * 540, place.y * 450);
        EXPECT_LT(std::abs(box.left() - c.x()), 90) << place.id;
        EXPECT_LT(std::abs(box.right() - c.x()), 90) << place.id;
        EXPECT_LT(c.y() - box.top(), 60) << place.id;
        EXPECT_LT(box.bottom() - c.y(), 60) << place.id;
    }
}

// A sheet of the ten scenes, one row each, at detail 0, 1 and 2, as the destination preview
// paints them: 2.1 times as large on the ground of their region.
TEST(AtlasPlaceScenes, ContactSheetOfTheTenScenes) {
    constexpr int cellW = 300, cellH = 124;
    for (const bool dark : {false, true}) {
        const QImage sheet = test::picture(cellW * 3, cellH * 10, [&](QPainter& p) {
            int row = 0;
            for (const Place& place : Place::all()) {
                for (int detail = 0; detail <= 2; ++detail) {
                    const QRectF cell(detail * cellW, row * cellH, cellW, cellH);
                    p.save();
                    p.setClipRect(cell.adjusted(1, 1, -1, -1));
                    const auto& region = content::atlas::Region::at({place.x, place.y});
                    AtlasPainter ground = AtlasPainter::over(AtlasPaintContext::live(p), 540, 450, dark, detail);
                    p.fillRect(cell, ground.k(region.land));
                    p.translate(cell.left() + 0.5 * cellW - place.x * 540 * 2.1, cell.top() + 0.47 * cellH - place.y * 450 * 2.1);
                    p.scale(2.1, 2.1);
                    const AtlasPainter painter = AtlasPainter::over(AtlasPaintContext::live(p), 540, 450, dark, detail);
                    AtlasScenes(painter, place).scenes();
                    AtlasScenes(painter, place).extras();
                    p.restore();
                }
                ++row;
            }
        });
        const auto file = test::atlasOutputDir() / (dark ? "place-scenes-dark.png" : "place-scenes-light.png");
        ASSERT_TRUE(sheet.save(QString::fromStdString(file.string())));
        // Every cell shows its scene: the centre of each differs from its ground.
        for (int row = 0; row < 10; ++row) {
            const QImage cell = sheet.copy(0, row * cellH, cellW, cellH);
            int differing = 0;
            const QRgb ground = cell.pixel(4, 4);
            for (int y = 0; y < cellH; y += 2)
                for (int x = 0; x < cellW; x += 2) differing += cell.pixel(x, y) != ground;
            EXPECT_GT(differing, 200) << row;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
