#include "stage/fixtures/CardsFixture.hpp"
#include "stage/fixtures/FakeIslandViews.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/island/NotchSwings.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Cards, the island (a 200 × 36 strip at the top centre of the 1440 × 900 monitor) and the swings.
struct SwingFixture : test::CardsFixture {
    test::FakeIslandViews islandViews;
    StageIsland island{stage, stageHooks, clock, islandViews};
    NotchSwings swings{stage, stageHooks, clock, island, cards};

    SwingFixture() { desktop.pointer = {100, 800}; }
    static constexpr double notchLeft = 620, notchRight = 820, notchBottom = 864;
};

TEST(NotchSwings, APetLeapsUpSwingsAlongTheBarAndDrops) {
    SwingFixture f;
    PetActor& pet = f.place(1, "floor-1", 1200); // right of the island: travels left
    ASSERT_TRUE(f.swings.startNotchSwing(pet));
    ASSERT_TRUE(pet.bars);
    EXPECT_DOUBLE_EQ(pet.bars->from, SwingFixture::notchRight - 19.2);
    EXPECT_DOUBLE_EQ(pet.bars->to, SwingFixture::notchLeft + 19.2);
    EXPECT_EQ(pet.bars->steps, 7); // 161.6 / 24.32
    EXPECT_EQ(pet.bars->y, SwingFixture::notchBottom);
    EXPECT_FALSE(pet.surfaceID);
    EXPECT_TRUE(std::holds_alternative<mode::Climbing>(pet.mode));
    EXPECT_EQ(f.app.spoken, std::vector<std::string>{"notch.swing"});

    f.clock.advance(1.3); // the leap is over
    const auto* swing = std::get_if<mode::Swinging>(&pet.mode);
    ASSERT_NE(swing, nullptr);
    EXPECT_NEAR(swing->until.since(swing->start), 2.6 + 3.5, 1e-6);
    const mode::Swinging swinging = *swing;
    f.swings.stepSwing(pet, swinging, swinging.start.adding(0.25)); // halfway through the first swing
    EXPECT_NEAR(pet.sprite->rotation(), 0.3, 1e-9);
    EXPECT_LT(pet.position.y(), SwingFixture::notchBottom - 50);
    EXPECT_TRUE(std::holds_alternative<mode::Swinging>(pet.mode));
    // Still travelling: a pointer coming close makes it let go, with the travel's speed.
    f.desktop.pointer = {pet.position.x(), 900 - SwingFixture::notchBottom};
    f.swings.stepSwing(pet, swinging, swinging.start.adding(0.3));
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(pet.mode));
    EXPECT_EQ(pet.velocity, QPointF(-160, 40));
    EXPECT_FALSE(pet.bars);
}

TEST(NotchSwings, OnePlayAtATimeAndNotWhileAnythingElseClaimsTheTop) {
    SwingFixture f;
    PetActor& first = f.place(1, "floor-1", 200);
    PetActor& second = f.place(2, "floor-1", 300);
    struct Case {
        const char* name;
        std::function<void(SwingFixture&)> block;
    };
    const std::vector<Case> cases{
        {"card",
         [](SwingFixture& s) { s.deliver(test::CardsFixture::alert(helpers::DeliveryStyle::runIn)); }},
        {"island", [](SwingFixture& s) { s.island.setIsland(scene::NotchIslandModel{.title = "Focus"}); }},
        {"pointer",
         [](SwingFixture& s) {
             s.desktop.pointer = {720, 200};
         }},
        {"reduce motion", [](SwingFixture& s) { s.stage.reduceMotion = true; }},
        {"notch off", [](SwingFixture& s) { test::change(s.stage, &StageSettings::useNotch, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwingFixture s;
        PetActor& pet = s.place(1, "floor-1", 200);
        c.block(s);
        EXPECT_FALSE(s.swings.canPlayAtNotch(pet));
    }

    ASSERT_TRUE(f.swings.playAtNotchNow()); // the leftmost pet
    EXPECT_TRUE(std::holds_alternative<mode::Climbing>(first.mode));
    EXPECT_FALSE(f.swings.canPlayAtNotch(second));
    f.swings.letGoOfNotch();
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(first.mode));
    EXPECT_EQ(first.velocity, QPointF(0, 40));
    f.place(1, "floor-1", 200);
    EXPECT_FALSE(f.swings.canPlayAtNotch(second)); // fifteen minutes between plays
    f.clock.advance(900.1);
    f.place(1, "floor-1", 200);
    f.place(2, "floor-1", 300);
    EXPECT_TRUE(f.swings.canPlayAtNotch(second));
}

// The overlay takes the pointer only inside the pets' hit rects: a pet turned on its rope must not
// let a press on its swinging side through to the window below.
TEST(NotchSwings, ASwingingPetTakesThePointerOverAllOfItsBody) {
    struct Case {
        const char* name;
        double startX;
        double intoSwing; // seconds after the leap; the bar has 7 steps either way
    };
    const std::vector<Case> cases{
        {"travelling left", 1200, 0.25},
        {"travelling right", 200, 0.25},
        {"out at the left end", 1200, 3.5 + 1.3 / 4},
        {"out at the right end", 200, 3.5 + 1.3 / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwingFixture f;
        PetActor& pet = f.place(1, "floor-1", c.startX);
        ASSERT_TRUE(f.swings.startNotchSwing(pet));
        f.clock.advance(1.3);
        const mode::Swinging swinging = std::get<mode::Swinging>(pet.mode);
        f.swings.stepSwing(pet, swinging, swinging.start.adding(c.intoSwing));
        ASSERT_TRUE(std::holds_alternative<mode::Swinging>(pet.mode));
        f.stage.attach(pet);
        const scene::PetSprite& sprite = *pet.sprite;
        ASSERT_GT(std::abs(sprite.rotation()), 0.29);
        // The body's corners, from the feet to the crown, where the renderer turns them.
        const double p = f.stage.pointSize();
        const QTransform drawn = sprite.localTransform();
        const QRectF hit = sprite.hitRect();
        for (const QPointF corner : {QPointF(-0.4 * p, 0), QPointF(0.4 * p, 0), QPointF(-0.4 * p, sprite.bodyHeight()),
                                     QPointF(0.4 * p, sprite.bodyHeight())}) {
            EXPECT_TRUE(hit.contains(drawn.map(corner))) << "corner " << corner.x() << ", " << corner.y();
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
