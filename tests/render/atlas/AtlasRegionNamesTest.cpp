#include "render/atlas/AtlasRegionNames.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Region;

const QRectF* coveringPin(const QRectF& name, const std::vector<QRectF>& pins) {
    const auto found = std::ranges::find_if(pins, [&](const QRectF& pin) { return pin.intersects(name); });
    return found == pins.end() ? nullptr : &*found;
}

// At the panel's map (the designed size) and the atlas window's, every region's name keeps clear of
// the places' pins and the home's, stays on its own region's land and inside the map; where the
// map leaves room, clear of the cottages' spots too.
TEST(AtlasRegionNames, EveryNameKeepsClearOfThePinsOnItsOwnLand) {
    struct Size {
        double w, h;
    };
    for (const Size size : {Size{540, 450}, Size{1140, 468}}) {
        const auto recorder = std::make_shared<AtlasTerrainRecorder>();
        const AtlasPainter painter = test::recordingPainter(recorder, size.w, size.h);
        const AtlasPinBoxes pins = painter.pinBoxes();
        int clearOfCottages = 0;
        for (const Region& region : Region::all()) {
            const QRectF name = painter.regionNameBox(region, pins);
            const std::string where = std::string(region.id) + " on " + std::to_string(int(size.w));
            EXPECT_EQ(coveringPin(name, pins.fixed), nullptr) << where;
            EXPECT_TRUE(QRectF(0, 0, size.w, size.h).contains(name)) << where;
            EXPECT_TRUE(painter.cell(region).contains(name.center())) << where;
            EXPECT_TRUE(content::atlas::Landmass::mainland().contains({name.center().x() / size.w, name.center().y() / size.h}))
                << where;
            if (coveringPin(name, pins.cottages) == nullptr) ++clearOfCottages;
        }
        EXPECT_GE(clearOfCottages, 4) << size.w;
    }
}

// A name whose own spot is clear stays there; one under a pin moves the least it can.
TEST(AtlasRegionNames, ANameMovesOnlyOffAPin) {
    QPainterPath land;
    land.addRect(0, 0, 400, 300);
    const QRectF canvas(0, 0, 400, 300);
    const QSizeF size(80, 16);
    EXPECT_EQ(regionNameBox({200, 150}, size, land, canvas, {}), QRectF(160, 142, 80, 16));

    const AtlasPinBoxes pin{.fixed = {QRectF(190, 130, 20, 30)}, .cottages = {}};
    const QRectF moved = regionNameBox({200, 150}, size, land, canvas, pin);
    EXPECT_FALSE(moved.intersects(pin.fixed[0]));
    EXPECT_DOUBLE_EQ(moved.center().x(), 200) << "up or down before sideways";
    EXPECT_DOUBLE_EQ(moved.top(), 162) << "the nearest clear step, below the pin";

    const AtlasPinBoxes everywhere{.fixed = {canvas}, .cottages = {}};
    EXPECT_EQ(regionNameBox({200, 150}, size, land, canvas, everywhere), QRectF(160, 142, 80, 16))
        << "with nowhere clear, the name keeps its own spot";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
