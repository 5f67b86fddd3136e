#include "render/atlas/AtlasLifeMoment.hpp"
#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Place;

// What the moment `t` draws through `part` on a 1080-point map (two points a unit), all of it on
// screen.
AtlasTerrainCommands drawnAt(double t, const std::function<void(const AtlasLifeMoment&)>& part) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    AtlasPainter painter = test::recordingPainter(recorder, 1080, 900);
    painter.visible = QRectF(-2000, -2000, 5000, 5000);
    part(AtlasLifeMoment(painter, t));
    return std::move(recorder->commands);
}

const AtlasTerrainCommand::Stroke& strokeOf(const AtlasTerrainCommand& command) {
    return std::get<AtlasTerrainCommand::Stroke>(command.mark);
}

// The foam breathes between its thinnest and its widest line while its dashes creep along the
// coast, and the coasts are stroked with the line of the moment.
TEST(AtlasLifeMoment, TheFoamBreathesToItsWidestAndCreeps) {
    const AtlasPainter map = AtlasPainter::over(AtlasPaintContext{}, 1080, 900, false, 0);
    const double widest = AtlasLifeMoment::widestFoam(map.u);
    EXPECT_DOUBLE_EQ(widest, 8);
    for (double t = 0; t < 7; t += 0.05) EXPECT_LE(AtlasLifeMoment(map, t).foamLine().width, widest + 1e-9) << t;
    EXPECT_NEAR(AtlasLifeMoment(map, std::numbers::pi / 1.8).foamLine().width, widest, 1e-9);
    EXPECT_NEAR(AtlasLifeMoment(map, 3 * std::numbers::pi / 1.8).foamLine().width, 4.8, 1e-9); // the thinnest

    const AtlasFoamLine line = AtlasLifeMoment(map, 3).foamLine();
    EXPECT_DOUBLE_EQ(line.phase, -30);
    const auto coasts = drawnAt(3, [](const AtlasLifeMoment& life) { life.foam(); });
    ASSERT_FALSE(coasts.empty());
    for (const AtlasTerrainCommand& coast : coasts) {
        EXPECT_DOUBLE_EQ(strokeOf(coast).style.width, line.width);
        EXPECT_DOUBLE_EQ(strokeOf(coast).style.dashPhase, line.phase);
    }
}

// Each gull's wings beat with the moment: level at its start, the tips 0.7 of the half span up a
// fourteenth of a turn later. The trails' dashes run 14 units outward a second.
TEST(AtlasLifeMoment, WingsBeatAndTrailsRunWithTheMoment) {
    const auto tipsAboveBody = [](double t) {
        const QPainterPath wing = strokeOf(drawnAt(t, [](const AtlasLifeMoment& life) { life.gulls(); }).at(0)).path;
        return wing.elementAt(3).y - wing.elementAt(0).y; // the body, then the first tip
    };
    EXPECT_NEAR(tipsAboveBody(0), 0, 1e-9);
    EXPECT_NEAR(tipsAboveBody(std::numbers::pi / 14), 0.7 * 10, 1e-9);

    const std::vector<Place> places{*Place::withID("pebble-lake")};
    for (const double t : {1.0, 2.5}) {
        const auto trail = drawnAt(t, [&](const AtlasLifeMoment& life) { life.trailsMoving(places); });
        EXPECT_DOUBLE_EQ(strokeOf(trail.at(0)).style.dashPhase, -28 * t) << t;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
