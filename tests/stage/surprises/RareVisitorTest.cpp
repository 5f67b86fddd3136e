/*
 * Takes one rare visitor from spawn through countdown and catch to clear, and checks that with
 * nobody there the same calls answer false or nothing.
 */
#include "stage/surprises/RareVisitor.hpp"

#include "scene/pets/PetSprite.hpp"
#include "stage/fixtures/SurpriseFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The world is a base class, so its speech and reader exist before the visitor that is built from
// them.
struct Rare : ::testing::Test, test::SurpriseWorld {
    RareVisitor rare{parts(speech, &reader)};
};

TEST_F(Rare, TheVisitorCountsDownFiveSecondsAndIsCaughtOnlyWhileItIsUp) {
    EXPECT_FALSE(rare.counting());
    EXPECT_FALSE(rare.catchIt()) << "nobody to catch";
    EXPECT_FALSE(rare.countDown(clock.now()));

    const core::Date start = clock.now();
    rare.spawn("cat.golden", core::Uuid::random());
    const std::shared_ptr<scene::PetSprite> sprite = rare.sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->look().kind, core::Kind::cat);
    EXPECT_TRUE(rare.counting());
    EXPECT_FALSE(rare.countDown(start.adding(4.9)));
    EXPECT_TRUE(rare.countDown(start.adding(RareVisitor::seconds)));

    const QPointF onIt = sprite->position() + QPointF(0, 0.4 * stage.pointSize());
    EXPECT_EQ(rare.under(onIt), DisplayID{1});
    EXPECT_EQ(rare.under(onIt + QPointF(600, 0)), std::nullopt);
    // The visitor can still be caught although countDown has just said its time is up: countDown
    // takes a moment and answers, and the visitor stays until clear() is called.
    EXPECT_TRUE(rare.catchIt());

    rare.clear();
    EXPECT_EQ(rare.sprite(), nullptr);
    EXPECT_FALSE(rare.counting());
    EXPECT_FALSE(rare.countDown(start.adding(10))) << "nothing left to count";
    EXPECT_FALSE(rare.catchIt());
    EXPECT_EQ(rare.under(onIt), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
