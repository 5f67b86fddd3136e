/*
 * Compares overlap, overlapOf and spanOf with QRect's intersects, & and | on pairs built around
 * one fixed rectangle, then checks on their own terms that empty rectangles overlap nothing.
 */
#include "scene/graph/RectParts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// The inline tests and cuts come to what QRect's own do, for every pair a frame meets: they stand in
// for them where the renderer makes them by the hundred.
TEST(RectParts, AnswerAsQRectDoesForRectanglesThatShowAndSeeNothingInEmptyOnes) {
    // Covers columns 400 to 463 and rows 300 to 347: QRect's right() and bottom() are the last
    // pixels inside, so right() + 1 is the first column outside.
    const QRect pet(400, 300, 64, 48);
    struct Case {
        std::string what;
        QRect other;
    };
    // The one sharing the last column spans rows 280 to 300, so it meets pet in the single pixel
    // (463, 300).
    const std::vector<Case> shown{
        {"the same", pet},
        {"moved a pixel", pet.translated(1, -1)},
        {"within it", pet.adjusted(10, 10, -10, -10)},
        {"around it", pet.adjusted(-5, -5, 5, 5)},
        {"sharing its last column", QRect(pet.right(), pet.top() - 20, 30, 20 + 1)},
        {"just right of it", QRect(pet.right() + 1, pet.top(), 10, 10)},
        {"just below it", QRect(pet.left(), pet.bottom() + 1, 10, 10)},
        {"across the screen", pet.translated(1200, -250)},
        {"a pixel", QRect(pet.left(), pet.bottom(), 1, 1)},
    };
    for (const Case& c : shown) {
        SCOPED_TRACE(c.what);
        // Both orders, so an answer that depends on which rectangle comes first fails.
        for (const auto& [a, b] : {std::pair(pet, c.other), std::pair(c.other, pet)}) {
            EXPECT_EQ(overlap(a, b), a.intersects(b));
            EXPECT_EQ(overlapOf(a, b), a & b);
            EXPECT_EQ(spanOf(a, b), a | b);
        }
    }
    const std::vector<Case> empty{
        {"null", QRect()},
        {"no width, across it", QRect(pet.left() + 10, pet.top() - 5, 0, 100)},
        {"no height, across it", QRect(pet.left() - 5, pet.top() + 10, 100, 0)},
    };
    for (const Case& c : empty) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(overlap(pet, c.other));
        EXPECT_FALSE(overlap(c.other, pet));
        // isNull() needs width and height both 0: an empty strip 0 wide and 48 high would fail.
        EXPECT_TRUE(overlapOf(pet, c.other).isNull());
        EXPECT_TRUE(overlapOf(c.other, pet).isNull());
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
