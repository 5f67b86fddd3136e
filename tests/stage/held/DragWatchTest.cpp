/*
 * Checks how a mouse press is told apart from a drag by another program, and which pets such a
 * drag can reach. A DragWatch is stepped by hand with the button, whether the pointer moved, the
 * way of probing and a fake drag source. It compares the source's count with the baseline it took
 * while the button was up. The reach and frame tests need no watch, as they call plain functions
 * with rectangles.
 */
#include "stage/held/drags/DragWatch.hpp"

#include "stage/fixtures/FakeDragSource.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Each test's drag selection has been taken seven times before.
test::FakeDragSource takenBefore() {
    test::FakeDragSource desk;
    // A count other than zero shows that the watch takes its baseline from the source and does not
    // merely start at 0.
    desk.count = 7;
    return desk;
}

TEST(DragWatch, APressBecomesADragOnlyWhenSomethingHoldableIsDragged) {
    struct Case {
        const char* name;
        std::vector<std::string> offers;
        bool dragged; // the drag selection changes during the press
        DragWatch::Phase phase;
    };
    const std::vector<Case> cases{
        {"held down on the desktop", {"text/uri-list"}, false, DragWatch::Phase::pressed},
        {"a file from the file manager", {"x-special/gnome-icon-list", "text/uri-list"}, true, DragWatch::Phase::dragging},
        {"a program's own type only", {"application/x-qt-windows-mime"}, true, DragWatch::Phase::other},
        {"no offers at all", {}, true, DragWatch::Phase::other},
    };
    for (const auto& c : cases) {
        auto desk = takenBefore();
        desk.offers = c.offers;
        DragWatch watch;
        EXPECT_FALSE(watch.step(false, false, DragProbing::types, desk));
        EXPECT_EQ(watch.baseline, 7);
        EXPECT_FALSE(watch.step(true, false, DragProbing::types, desk));
        if (c.dragged) ++desk.count;
        // The count is now 8 against a baseline of 7 if something was dragged. Three ticks show
        // that the answer holds while the button stays down and that the offers are not read again
        // at each tick.
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_EQ(watch.step(true, true, DragProbing::types, desk), c.phase == DragWatch::Phase::dragging)
                << c.name;
        }
        EXPECT_EQ(watch.phase, c.phase) << c.name;
        EXPECT_EQ(desk.reads, c.dragged ? 1 : 0) << c.name << ": the offers are read once per drag";
        // The count goes on to 13 after a drag, or 12 without one. The idle step must take that as
        // the new baseline, or the next press would look like a drag.
        desk.count += 5;
        EXPECT_FALSE(watch.step(false, false, DragProbing::types, desk));
        EXPECT_EQ(watch, (DragWatch{.phase = DragWatch::Phase::idle, .baseline = desk.count})) << c.name;
    }
}

TEST(DragWatch, ADragRunningBeforeThePressWasSeenIsNotTaken) {
    auto desk = takenBefore();
    desk.offers = {"text/plain"};
    desk.count = 12;
    DragWatch watch; // no baseline yet: the stage saw the button down first
    EXPECT_FALSE(watch.step(true, true, DragProbing::types, desk));
    EXPECT_EQ(watch.phase, DragWatch::Phase::pressed);
    EXPECT_EQ(desk.reads, 0);
}

TEST(DragWatch, WithoutProbingOnlyMovingCounts) {
    auto desk = takenBefore();
    DragWatch watch;
    (void)watch.step(false, false, DragProbing::none, desk);
    EXPECT_FALSE(watch.step(true, false, DragProbing::none, desk));
    EXPECT_TRUE(watch.step(true, true, DragProbing::none, desk));
    EXPECT_EQ(desk.reads, 0);
}

TEST(DropReach, ReachesPetsThatMayHoldWithinTheirReach) {
    // The numbers fit 1.4 times the pet's size with a floor of 90: size 64 gives 89.6 and so 90,
    // size 80 gives 112.
    EXPECT_EQ(drop_reach::reach(48), 90);
    EXPECT_EQ(drop_reach::reach(64), 90);
    EXPECT_NEAR(drop_reach::reach(80), 112, 1e-9);
    const core::Uuid near = core::Uuid::random(), busy = core::Uuid::random();
    const QRectF rect(500, 500, 60, 70);
    // Both candidates have the same rectangle, so the busy one can be missing from a result only
    // because it may not hold.
    const std::vector<drop_reach::Candidate> candidates{{near, rect, true}, {busy, rect, false}};
    const auto at = [&](QPointF p, std::set<core::Uuid> current = {}, DragWatch::Phase phase = DragWatch::Phase::dragging) {
        return drop_reach::targets(phase, p, candidates, current, 64);
    };
    EXPECT_EQ(at({410, 530}), std::set{near}) << "exactly the reach to the left is inside";
    EXPECT_TRUE(at({650, 530}).empty()) << "exactly the reach to the right is outside";
    EXPECT_TRUE(at({400, 530}).empty());
    // At x 400 the pointer is 100 from the pet's left side at 500: beyond the reach of 90, but
    // within the 130 that holds for a target already shown.
    EXPECT_EQ(at({400, 530}, {near}), std::set{near}) << "a shown target stays 40 points further";
    EXPECT_TRUE(at({530, 530}, {}, DragWatch::Phase::pressed).empty());
    EXPECT_TRUE(at({530, 530}, {}, DragWatch::Phase::other).empty());
}

TEST(DropReach, TargetsStandAroundThePetInsideTheScreen) {
    const QRectF screen(0, 0, 1920, 1080);
    struct Case {
        QRectF pet;
        QRectF frame;
    };
    const std::vector<Case> cases{
        {{500, 500, 60, 70}, {478, 486, 104, 138}},
        {{500, 500, 120, 100}, {486, 486, 148, 162}},
        {{1880, 500, 60, 70}, {1816, 486, 104, 138}}, // pushed left to the screen's edge
        {{500, 4, 60, 70}, {478, 0, 104, 138}},       // pushed up from under the screen (y up)
    };
    // The numbers fit a square of the pet's longer needs, each side grown by 28 but at least 104,
    // with 34 more in height. A pet 60 by 70 gives 104 by 138, one of 120 by 100 gives 148 by 162.
    // The frame is centred across the pet and starts 14 below it.
    for (const auto& c : cases) EXPECT_EQ(dropTargetFrame(c.pet, screen), c.frame) << c.pet.x() << "," << c.pet.y();
    EXPECT_EQ(dropTargetFrame({1880, 500, 60, 70}, std::nullopt).right(), 1962);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
