/*
 * Checks the desk and sit-up drawings by themselves, without a stage or a clock. A rig is built
 * for a 64-point pet, given a progress and a mode, and its node groups are then read for what is
 * there, what is hidden and what has actions running. Progress decides the lines and sheets, the
 * mode decides which objects show and move, and reduced motion takes the actions away in either
 * rig.
 */
#include "stage/stations/DeskRig.hpp"
#include "stage/stations/SitUpRig.hpp"
#include "stage/stations/StationArt.hpp"

#include "stage/fixtures/Gui.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kobble::stage::stations {
namespace KOBBLE_TEST_UNIT {

using Mode = DeskRig::Mode;

// Counts direct children by their own hidden flag. A hidden group can therefore still have shown
// children, which lets the loose sheets be counted in any mode.
int shown(const scene::Node& group) {
    int n = 0;
    for (const auto& child : group.children()) n += !child->hidden();
    return n;
}

DeskRig deskRig(bool reduceMotion = false) {
    test::ensureGui();
    return DeskRig(64, QColor("#E0A060"), reduceMotion);
}

TEST(DeskRig, ProgressWritesLinesAndStacksSheetsFromTheDesk) {
    struct Case {
        double progress;
        int lines, sheets;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The lines fit one for each begun fifth and at least one: 0.2 * 5 = 1 gives one line, 0.2005
    // * 5 = 1.0025 starts the second. Sheets go by sixths, so 0.5 stacks three. Values outside 0
    // to 1 count as the nearer end, and NaN as 0.
    for (const auto& c : {Case{0, 1, 0}, Case{0.2, 1, 1}, Case{0.2005, 2, 1}, Case{0.5, 3, 3}, Case{1, 5, 6},
                          Case{-3, 1, 0}, Case{7, 5, 6}, Case{nan, 1, 0}}) {
        auto desk = deskRig();
        desk.setProgress(c.progress);
        EXPECT_EQ(desk.written(), c.lines) << c.progress;
        EXPECT_EQ(static_cast<int>(desk.lines().children().size()), c.lines) << c.progress;
        EXPECT_EQ(static_cast<int>(desk.stack().children().size()), c.sheets) << c.progress;
        EXPECT_EQ(shown(desk.loose()), 6 - c.sheets) << c.progress << ": sheets leave the desk for the stack";
    }
}

TEST(DeskRig, TheFifthLineStartsTheRightPageAndAnUnchangedProgressKeepsItsNodes) {
    auto desk = deskRig();
    desk.setProgress(1);
    const auto& lines = desk.lines().children();
    ASSERT_EQ(lines.size(), 5u);
    // The fold is at x 0. Lines on the left page end 2.56 points before it and the fifth begins
    // 2.56 points after it. The cast throws if a line is not a ShapeNode, which fails the test.
    const auto box = [&](std::size_t i) { return dynamic_cast<const scene::ShapeNode&>(*lines[i]).path().boundingRect(); };
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(box(i).right(), -0.04 * 64, 0.01) << i << " ends left of the fold";
    EXPECT_NEAR(box(4).left(), 0.04 * 64, 0.01);
    // Holding the old nodes keeps their addresses from being used again, so equal pointers below
    // mean the very same nodes.
    const auto first = lines[0];
    const auto sheet = desk.stack().children()[0];
    desk.setProgress(1);
    EXPECT_EQ(desk.lines().children()[0], first);
    EXPECT_EQ(desk.stack().children()[0], sheet);
}

TEST(DeskRig, EachModeShowsItsObjectsAndOnlyWorkingAndTidyingMove) {
    struct Case {
        Mode mode;
        bool book, closed, pencil, loose, moves;
    };
    for (const auto& c : {Case{Mode::working, true, false, true, false, true},
                          Case{Mode::waiting, true, false, true, false, false},
                          Case{Mode::resting, true, false, false, false, false},
                          Case{Mode::done, false, true, false, false, false},
                          Case{Mode::tidying, false, false, false, true, true}}) {
        for (const bool reduced : {false, true}) {
            // A fresh desk for each pairing of mode and motion, so actions started by one mode
            // cannot be mistaken for those of the next.
            auto desk = deskRig(reduced);
            desk.setProgress(0.5);
            desk.apply(c.mode);
            const int mode = static_cast<int>(c.mode);
            EXPECT_EQ(!desk.book().hidden(), c.book) << mode;
            EXPECT_EQ(!desk.closedBook().hidden(), c.closed) << mode;
            EXPECT_EQ(!desk.pencil().hidden(), c.pencil) << mode;
            EXPECT_EQ(!desk.loose().hidden(), c.loose) << mode;
            EXPECT_EQ(desk.pawRight().hasActions(), c.moves && !reduced) << mode << " reduced " << reduced;
            EXPECT_EQ(desk.pawLeft().hasActions(), c.moves && !reduced) << mode << " reduced " << reduced;
            EXPECT_EQ(desk.pencil().hasActions(), c.mode == Mode::working && !reduced) << mode;
            EXPECT_EQ(desk.steam() != nullptr, !reduced) << mode << ": the steam rises in every mode";
            if (desk.steam()) {
                EXPECT_TRUE(desk.steam()->hasActions());
            }
        }
    }
    // The mode shows the loose group as a whole while progress hides sheets inside it. At 0.5 the
    // first three are on the stack, so sheets 3 to 5 are left lying.
    auto desk = deskRig();
    desk.setProgress(0.5);
    desk.apply(Mode::tidying);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(desk.loose().children()[k]->hidden(), k < 3) << "three are stacked, sheet " << k;
}

TEST(SitUpRig, ItsSteamRisesUnlessMotionIsReduced) {
    test::ensureGui();
    for (const bool reduced : {false, true}) {
        SitUpRig rig(64, reduced);
        EXPECT_EQ(rig.root()->name(), sitUpNode);
        const auto& parts = rig.cup().children();
        ASSERT_EQ(parts.size(), 5u) << "handle, cup, coffee and two wisps";
        // The wisps are the last two parts. When they move they start unseen, at alpha 0, and
        // their actions bring them up; when still they are held at 0.7, as they would otherwise
        // stay invisible.
        for (std::size_t i = 3; i < 5; ++i) {
            EXPECT_EQ(parts[i]->alpha(), reduced ? 0.7 : 0) << i;
            EXPECT_EQ(parts[i]->hasActions(), !reduced) << i;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::stations
