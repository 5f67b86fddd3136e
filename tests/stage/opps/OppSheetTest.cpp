#include "scene/graph/Scene.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "OppFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

constexpr int shots = 10;
constexpr double shotEvery = 0.35;
constexpr double cell = 150;

// One row per kind: a chase as the stage plays it, a picture every 0.35 s from its walk-in through
// the roar to the run after its pet, so each kind's own gait shows side by side.
TEST(OppSheet, TheSixGaitsOfAChase) {
    ensureGui();
    const auto kinds = core::allCases<OppKind>();
    auto sheet = scene::Scene::make(QSizeF(shots * cell, kinds.size() * cell));
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        OppFixture f;
        f.random.fallback = 0.99; // no escape: the pet stays in view
        ASSERT_TRUE(f.opps.oppArrives(f.plan(kinds[row], OppTrick::chase, 1)));
        ASSERT_TRUE(f.runUntil(OppRun::Phase::acting)) << core::enumId(kinds[row]);
        f.run(0.2);
        for (int shot = 0; shot < shots && f.opps.run(); ++shot) {
            const auto& sprite = *f.opps.run()->sprite;
            ASSERT_FALSE(sprite.texture().isNull()) << core::enumId(kinds[row]) << " shot " << shot;
            auto copy = scene::SpriteNode::make(sprite.texture(), sprite.size());
            copy->setAnchor(sprite.anchor());
            copy->setPosition(QPointF((shot + 0.5) * cell, (kinds.size() - row - 1) * cell + 20));
            sheet->addChild(std::move(copy));
            f.run(shotEvery);
        }
        EXPECT_GE(f.opps.run()->textures.size(), 4u) << core::enumId(kinds[row]) << ": roar, stand and run frames";
    }
    EXPECT_FALSE(keepSheet(*sheet, QColor("#CFE8F5"), "opp-gaits-light.png").isNull());
    EXPECT_FALSE(keepSheet(*sheet, QColor("#1E2230"), "opp-gaits-dark.png").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
