/*
 * Tests placePieces in two ways: against a table of exact answers to single calls, and through 600
 * frames in which each answer is passed back as the pieces of the next call. The table pins where
 * each piece stands in the list as well as its rectangle. The long run checks properties instead:
 * pieces stay within the output and apart, each box lies whole in one, and their area is bounded.
 */
#include "platform/wayland/OverlayPieces.hpp"

#include "platform/stage/OverlayBoxes.hpp"

#include <gtest/gtest.h>

#include <QRegion>

#include <random>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

const QRect output(0, 0, 1920, 1080);

// Where the pieces go, from where they stand, for the boxes to show.
TEST(OverlayPieces, eachBoxIsShownByOnePieceThatStaysWhileTheBoxFitsInIt) {
    const QRect pet(100, 900, 80, 90), other(1500, 900, 80, 90);
    // Ten pixels wider than the pet on each side, x from 90 to 190: the pet moved by 5 spans 105
    // to 185 and still fits.
    const QRect wide = pet.adjusted(-10, 0, 10, 0);
    struct Case {
        std::vector<QRect> now;
        std::vector<QRect> boxes;
        std::optional<std::size_t> held;
        std::vector<QRect> next;
        const char* why;
    };
    const std::vector<Case> cases{
        {{}, {}, {}, {}, "nothing to show: no piece"},
        {{}, {pet, other}, {}, {pet, other}, "a piece on each box"},
        {{wide}, {pet.translated(5, 0)}, {}, {wide}, "a box moved within its piece: it stays"},
        {{pet}, {pet.translated(12, 0)}, {}, {pet.translated(12, 0)}, "a box moved out: its piece follows it"},
        {{pet}, {}, {}, {QRect()}, "nothing left to show: the piece shows nothing"},
        {{pet, other}, {other}, {}, {QRect(), other}, "a box gone: its piece shows nothing, the other one stays"},
        {{}, {QRect(-20, 1000, 50, 100)}, {}, {QRect(0, 1000, 30, 80)}, "partly off the output: within it"},
        {{pet}, {pet.translated(40, 0)}, 0, {pet | pet.translated(40, 0)},
         "the held piece stays, and one overlapping it takes it in"},
        {{pet}, {pet.translated(400, 0)}, 0, {pet, pet.translated(400, 0)},
         "the held piece stays where its box left it; the box gets a new piece"},
        {{pet, other}, {pet.adjusted(0, 0, 1500, 0)}, {}, {pet.adjusted(0, 0, 1500, 0), QRect()},
         "a box over two pieces: one piece, never two over the same pixels"},
        {{QRect(0, 0, 800, 800)}, {QRect(100, 100, 40, 40)}, {}, {QRect(100, 100, 40, 40)},
         "a piece far larger than its box: placed anew, smaller"},
        {{QRect(), pet}, {other, pet}, {}, {other, pet}, "a new box takes a piece that shows nothing before a new one"},
    };
    for (const Case& c : cases) {
        // Vectors compare by position and length, so an emptied piece must keep its slot as an
        // empty rectangle: for {pet, other} with only `other` to show, {other} alone would fail.
        EXPECT_EQ(placePieces(c.now, c.boxes, output, PieceLayout{.held = c.held}), c.next) << c.why;
    }
}

// Ten boxes walking to and fro across the floor, as ten pets do, frame after frame, meeting and
// parting: every frame each box lies whole in a piece, no two pieces overlap, and the pieces cover
// little more than the boxes.
TEST(OverlayPieces, walkingBoxesStayShownByPiecesThatNeverOverlap) {
    std::mt19937 random(7);
    std::vector<QRect> boxes;
    std::vector<int> steps;
    for (int i = 0; i < 10; ++i) {
        boxes.emplace_back(40 + i * 180, 880 + int(random() % 60), 70 + int(random() % 40), 100);
        steps.push_back(i % 2 ? 3 : -2);
    }
    std::vector<QRect> pieces;
    for (int frame = 0; frame < 600; ++frame) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Turns before the step that would leave the output: the first box starts at x 40,
            // reaches 0 after 20 steps of -2, then walks right. A piece kept within the output
            // could not hold a box crossing its edge.
            if (!output.contains(boxes[i].translated(steps[i], 0))) steps[i] = -steps[i];
            boxes[i].translate(steps[i], 0);
        }
        // As the overlay gives them: boxes near each other are one.
        QRegion drawn;
        for (const QRect& box : boxes) drawn += box;
        const std::vector<QRect> apart = tileBoxes(drawn, 16);
        pieces = placePieces(pieces, apart, output, PieceLayout{});
        QRegion shown;
        for (std::size_t a = 0; a < pieces.size(); ++a) {
            ASSERT_TRUE(pieces[a].isEmpty() || output.contains(pieces[a])) << "frame " << frame;
            for (std::size_t b = a + 1; b < pieces.size(); ++b)
                ASSERT_FALSE(pieces[a].intersects(pieces[b])) << "frame " << frame << ": pieces overlap";
            shown += pieces[a];
        }
        // Looks at the walking boxes themselves, not the joined ones: one piece must hold each,
        // and two sharing it would not do.
        for (const QRect& box : boxes) {
            ASSERT_TRUE(std::ranges::any_of(pieces, [&](const QRect& p) { return p.contains(box); }))
                << "frame " << frame << ": a box no piece shows whole";
        }
        // Without this bound, a single piece over the entire output would pass the checks above.
        long area = 0, boxArea = 0;
        for (const QRect& r : shown) area += long(r.width()) * r.height();
        for (const QRect& r : apart) boxArea += long(r.width()) * r.height();
        ASSERT_LE(area, 4 * boxArea) << "frame " << frame;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
