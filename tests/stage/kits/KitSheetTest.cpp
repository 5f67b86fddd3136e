#include "core/codec/EnumIds.hpp"
#include "scene/flight/FlightKit.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Every kit beside its name, still, on a light and on a dark desktop: the kits are drawn over
// whatever the desktop shows, so both must read.
TEST(KitSheet, EveryKitOnALightAndADarkDesktop) {
    test::ensureGui();
    constexpr double cell = 190, row = 300, size = 64;
    for (const auto& [desktop, ink, file] : {std::tuple{QColor("#EEF1F5"), QColor("#241F2B"), "kits-light.png"},
                                             std::tuple{QColor("#1E2129"), QColor("#F2F4F8"), "kits-dark.png"}}) {
        auto sheet = scene::Scene::make(QSizeF(4 * cell, 4 * row));
        int i = 0;
        for (const scene::FlightKit kit : core::allCases<scene::FlightKit>()) {
            const QPointF at((i % 4 + 0.5) * cell, (3 - i / 4) * row + 130);
            auto drawn = scene::flightKit(kit, {.size = size, .reduceMotion = true, .span = 160});
            drawn->setPosition(at);
            sheet->addChild(drawn);
            auto name = scene::LabelNode::make(std::string(core::EnumIds<scene::FlightKit>::ids[std::size_t(kit)]),
                                               {.size = 14, .color = ink});
            name->setPosition(at - QPointF(0, 112));
            sheet->addChild(name);
            ++i;
        }
        EXPECT_FALSE(test::keepSheet(*sheet, desktop, file).isNull()) << file;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
