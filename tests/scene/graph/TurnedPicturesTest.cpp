#include "scene/graph/TurnedPictures.hpp"

#include "heap/HeapCounter.hpp"

#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// What became of one ask: filtered in place (nothing kept), drawn and kept, or copied from a
// drawing kept before.
enum class Outcome { inPlace, drawn, copied };

std::string nameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::inPlace:
        return "in place";
    case Outcome::drawn:
        return "drawn";
    case Outcome::copied:
        return "copied";
    }
    return {};
}

// A sprite's turned pictures, asked for as a frame asks for one, counting the drawings it makes.
// A drawing is a pixel written without a painter, which would allocate in the frame.
struct Turns {
    TurnedPictures pictures;
    int filtered = 0;

    Outcome ask(qint64 key, double degrees, QRect area = QRect(0, 0, 12, 10)) {
        const int before = filtered;
        const auto* drawing = pictures.keep(key, QTransform().rotate(degrees), area, [this](QImage& into, const QRect&) {
            ++filtered;
            into.scanLine(0)[0] = 0xff;
        });
        if (!drawing) return Outcome::inPlace;
        return filtered > before ? Outcome::drawn : Outcome::copied;
    }
};

// A rocking pet comes back to the turns it showed a few frames before; a pet leaning into a run
// asks for the same turn frame after frame; a new picture under a known turn is another drawing.
TEST(TurnedPictures, KeepsADrawingForAPictureAskedForUnderTheSameTurnBefore) {
    struct Ask {
        qint64 key;
        double degrees;
        Outcome outcome;
    };
    const std::vector<std::pair<const char*, std::vector<Ask>>> runs = {
        {"rocking",
         {{1, 0, Outcome::inPlace},
          {1, -4, Outcome::inPlace},
          {1, -8, Outcome::inPlace},
          {1, -4, Outcome::drawn},
          {1, 0, Outcome::drawn},
          {1, -4, Outcome::copied},
          {1, -8, Outcome::drawn},
          {1, -4, Outcome::copied}}},
        {"leaning", {{1, -5, Outcome::inPlace}, {1, -5, Outcome::drawn}, {1, -5, Outcome::copied}}},
        {"a new picture under a known turn",
         {{1, -5, Outcome::inPlace}, {1, -5, Outcome::drawn}, {2, -5, Outcome::inPlace}, {2, -5, Outcome::drawn},
          {1, -5, Outcome::copied}}},
        {"a turn that never comes back", {{1, 1, Outcome::inPlace}, {1, 2, Outcome::inPlace}, {1, 3, Outcome::inPlace}}},
    };
    for (const auto& [name, asks] : runs) {
        SCOPED_TRACE(name);
        Turns turns;
        for (std::size_t i = 0; i < asks.size(); ++i) {
            SCOPED_TRACE("ask " + std::to_string(i + 1));
            EXPECT_EQ(nameOf(turns.ask(asks[i].key, asks[i].degrees)), nameOf(asks[i].outcome));
        }
    }
}

TEST(TurnedPictures, ForgetsTheOldestAsksAndDrawingsPastItsBounds) {
    {
        SCOPED_TRACE("asks");
        Turns turns;
        turns.ask(1, 0);
        for (std::size_t i = 1; i <= TurnedPictures::remembered; ++i) turns.ask(1, double(i));
        EXPECT_EQ(nameOf(turns.ask(1, 0)), nameOf(Outcome::inPlace)) << "forgotten";
        EXPECT_EQ(nameOf(turns.ask(1, double(TurnedPictures::remembered))), nameOf(Outcome::drawn));
    }
    {
        SCOPED_TRACE("drawings by count");
        Turns turns;
        for (std::size_t i = 0; i <= TurnedPictures::kept; ++i) {
            turns.ask(1, double(i));
            ASSERT_EQ(nameOf(turns.ask(1, double(i))), nameOf(Outcome::drawn));
            ASSERT_EQ(nameOf(turns.ask(1, double(i))), nameOf(Outcome::copied));
        }
        EXPECT_EQ(nameOf(turns.ask(1, 1)), nameOf(Outcome::copied));
        EXPECT_EQ(nameOf(turns.ask(1, 0)), nameOf(Outcome::drawn)) << "the oldest went";
    }
    {
        SCOPED_TRACE("drawings by bytes");
        // Three of these fit and a fourth pushes out the first; one larger than all the bytes is
        // still handed out.
        const int side = 280;
        const QRect large(0, 0, side, side);
        ASSERT_LE(3 * qsizetype(side) * side * 4, TurnedPictures::keptBytes);
        ASSERT_GT(4 * qsizetype(side) * side * 4, TurnedPictures::keptBytes);
        Turns turns;
        for (int i = 0; i < 4; ++i) {
            turns.ask(1, i, large);
            ASSERT_EQ(nameOf(turns.ask(1, i, large)), nameOf(Outcome::drawn));
            ASSERT_EQ(nameOf(turns.ask(1, i, large)), nameOf(Outcome::copied));
        }
        EXPECT_EQ(nameOf(turns.ask(1, 1, large)), nameOf(Outcome::copied));
        EXPECT_EQ(nameOf(turns.ask(1, 0, large)), nameOf(Outcome::drawn)) << "the oldest went";
        const QRect huge(0, 0, 2 * side, 2 * side);
        ASSERT_GT(qsizetype(huge.width()) * huge.height() * 4, TurnedPictures::keptBytes);
        turns.ask(1, 45, huge);
        EXPECT_EQ(nameOf(turns.ask(1, 45, huge)), nameOf(Outcome::drawn));
        EXPECT_EQ(nameOf(turns.ask(1, 45, huge)), nameOf(Outcome::copied));
    }
}

// A pet on its way makes drawing after drawing: the pixels of one that goes are drawn on by the
// next that fits them, cleared first, and a drawing for one frame alone is made on the same
// pixels each frame.
TEST(TurnedPictures, DrawsOnThePixelsOfADrawingThatWent) {
    TurnedPictures pictures;
    std::vector<const uchar*> made;
    const auto filter = [](QImage& into, const QRect&) { QPainter(&into).fillRect(QRect(0, 0, 12, 10), Qt::red); };
    for (std::size_t i = 0; i <= TurnedPictures::kept; ++i) {
        const QTransform turn = QTransform().rotate(double(i));
        ASSERT_EQ(pictures.keep(1, turn, QRect(0, 0, 12, 10), filter), nullptr);
        const auto* drawing = pictures.keep(1, turn, QRect(0, 0, 12, 10), filter);
        ASSERT_NE(drawing, nullptr);
        made.push_back(drawing->pixels.constBits());
        pictures.keep(1, turn, QRect(0, 0, 12, 10), filter); // copied
    }
    EXPECT_EQ(made.back(), made.front()) << "the newest drew on the oldest's pixels";

    const auto filterNothing = [](QImage&, const QRect&) {};
    const TurnedPictures::Drawing& first = pictures.pass(QRect(5, 5, 12, 10), filter);
    const uchar* passing = first.pixels.constBits();
    EXPECT_EQ(first.pixels.pixelColor(3, 3), QColor(Qt::red));
    const TurnedPictures::Drawing& next = pictures.pass(QRect(6, 5, 11, 9), filterNothing);
    EXPECT_EQ(next.pixels.constBits(), passing);
    EXPECT_EQ(next.size, QSize(11, 9));
    EXPECT_EQ(next.origin, QPoint(6, 5));
    EXPECT_EQ(next.pixels.pixelColor(3, 3), QColor(Qt::transparent)) << "cleared before it is drawn";
}

// Turns that come back further apart than the drawings kept reach would have each drawing go
// before it is copied, every ask paying for a drawing: once one goes unused, the turns are
// filtered in place, until the sprite shows its picture upright again.
TEST(TurnedPictures, StopsDrawingOnceADrawingGoesUnused) {
    Turns turns;
    for (std::size_t i = 0; i <= TurnedPictures::kept; ++i) turns.ask(1, double(i));
    for (std::size_t i = 0; i <= TurnedPictures::kept; ++i) turns.ask(1, double(i));
    EXPECT_EQ(turns.filtered, int(TurnedPictures::kept) + 1);
    EXPECT_EQ(nameOf(turns.ask(1, 0)), nameOf(Outcome::inPlace)) << "its drawing went unused";
    EXPECT_EQ(nameOf(turns.ask(1, 1)), nameOf(Outcome::copied)) << "kept ones are still copied";
    turns.pictures.clear();
    turns.ask(1, 0);
    EXPECT_EQ(nameOf(turns.ask(1, 0)), nameOf(Outcome::drawn));
}

// The walking pets' drawings fill the spare pixels; a hopping pet a few pixels taller than any of
// them gives back larger pixels, which are kept over the smallest spares, so that its next hop
// draws on them instead of making its drawings anew.
TEST(TurnedPictures, KeepsLargerSparePixelsOverSmallerOnesOnceTheirBytesAreFull) {
    const auto filter = [](QImage& into, const QRect&) { into.scanLine(0)[0] = 0xff; };
    const QRect walking(0, 0, 256, 200), hopping(0, 0, 256, 208);
    ASSERT_GT(6 * qsizetype(walking.width()) * walking.height() * 4, TurnedPictures::keptBytes);
    TurnedPictures walkers;
    for (int i = 0; i < 5; ++i) {
        walkers.keep(1, QTransform().rotate(i), walking, filter);
        ASSERT_NE(walkers.keep(1, QTransform().rotate(i), walking, filter), nullptr);
    }
    walkers.clear();
    TurnedPictures hopper;
    hopper.keep(1, QTransform().rotate(5), hopping, filter);
    ASSERT_NE(hopper.keep(1, QTransform().rotate(5), hopping, filter), nullptr);
    hopper.clear();
    hopper.keep(2, QTransform().rotate(5), hopping, filter);
    const std::size_t before = bench::heapAllocations;
    ASSERT_NE(hopper.keep(2, QTransform().rotate(5), hopping, filter), nullptr);
    EXPECT_EQ(bench::heapAllocations - before, 0u);
}

// A hopping pet meets turns it never drew, hop after hop, and keeps more drawings; once they are
// full, the oldest it pushes out may be too small for the new turn. Each drawing a frame keeps is
// made on pixels made ready between the frames, for each sprite that turns at once. On a thread of
// its own, where no spare another test left fits by chance.
TEST(TurnedPictures, KeepsEachNewDrawingOnPixelsMadeReadyBetweenFrames) {
    struct Case {
        const char* name;
        std::size_t sprites;
        bool fullOfSmallerOnes;
    };
    const std::array<Case, 3> cases{{
        {"meeting new turns", 1, false},
        {"two turning at once", 2, false},
        {"full of drawings too small", 1, true},
    }};
    const QRect small(0, 0, 12, 10), large(0, 0, 40, 50);
    const int turns = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t inFrames = 0;
        int drawn = 0;
        std::thread([&] {
            std::array<Turns, 2> sprites;
            const auto turning = std::span(sprites).first(c.sprites);
            // Each has kept a smaller drawing before, or as many as it keeps.
            for (std::size_t i = 0; i < (c.fullOfSmallerOnes ? TurnedPictures::kept : 1); ++i) {
                for (int again = 0; again < 3; ++again) {
                    for (Turns& sprite : turning) sprite.ask(1, double(i), small);
                    TurnedPictures::readyPixels();
                }
            }
            // The first hop's turns are filtered in place; the second's are each kept.
            for (int hop = 0; hop < 2; ++hop) {
                for (int frame = 0; frame < turns; ++frame) {
                    for (Turns& sprite : turning) {
                        const std::size_t before = bench::heapAllocations;
                        const Outcome outcome = sprite.ask(2, 100 + frame, large);
                        if (hop == 1) inFrames += bench::heapAllocations - before;
                        drawn += outcome == Outcome::drawn;
                    }
                    TurnedPictures::readyPixels();
                }
            }
        }).join();
        EXPECT_EQ(drawn, turns * int(c.sprites));
        EXPECT_EQ(inFrames, 0u);
    }
}

// Pixels are made ready only for a sprite that may draw on them next: one that copies what it
// keeps frame after frame has one spare made for it once, not each frame, and one shown upright
// again in the frame that asked has none.
TEST(TurnedPictures, MakesPixelsReadyOnlyOnceAndOnlyForASpriteStillTurned) {
    std::size_t copying = 0, upright = 0;
    std::thread([&] {
        Turns leaning;
        leaning.ask(1, 5);
        ASSERT_EQ(nameOf(leaning.ask(1, 5)), nameOf(Outcome::drawn));
        TurnedPictures::readyPixels();
        std::size_t before = bench::heapAllocations;
        for (int frame = 0; frame < 10; ++frame) {
            ASSERT_EQ(nameOf(leaning.ask(1, 5)), nameOf(Outcome::copied));
            TurnedPictures::readyPixels();
        }
        copying = bench::heapAllocations - before;

        Turns standing;
        standing.ask(1, 5, QRect(0, 0, 40, 50));
        standing.pictures.clear();
        before = bench::heapAllocations;
        TurnedPictures::readyPixels();
        upright = bench::heapAllocations - before;
    }).join();
    EXPECT_EQ(copying, 0u);
    EXPECT_EQ(upright, 0u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
