#include "platform/wayland/BufferTurns.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

const QSize size(64, 48);
constexpr QRgb untouched = 0x44112233; // what a buffer holds where nothing was copied

// An image with rows of `stride` bytes, wider than its pixels: a copy that mixes up the two
// images' strides lands on the wrong rows.
struct Padded {
    explicit Padded(int padding, QRgb fill)
        : memory(std::size_t(size.width() * 4 + padding) * std::size_t(size.height())),
          image(memory.data(), size.width(), size.height(), size.width() * 4 + padding,
                QImage::Format_ARGB32_Premultiplied) {
        image.fill(fill);
    }
    std::vector<uchar> memory;
    QImage image;
};

// A colour of its own for each frame and pixel, never the untouched one nor clear.
QRgb colourOf(int frame, QPoint at) { return qRgba(10 + frame * 20, at.x() * 3, at.y() * 5, 255); }

struct Case {
    std::string name;
    std::vector<std::vector<QRect>> frames; // what changes on the picture, frame by frame
};

// Two buffers shown in turn, each made when first needed: the one shown takes from the picture
// exactly what it lacks (what changed since it was last shown, and for a new buffer whatever was
// drawn before it), row by row; no other pixel of it is written, and it then shows the picture.
TEST(BufferTurns, theBufferShownTakesExactlyWhatItLacksAndShowsThePicture) {
    const Case cases[] = {
        {"one change, then the other buffer's first turn", {{QRect(4, 4, 10, 8)}, {QRect(30, 20, 6, 6)}}},
        {"the other buffer lacks the first's change", {{QRect(4, 4, 10, 8)}, {QRect(30, 20, 6, 6)}, {QRect(50, 2, 3, 3)}}},
        {"edges of the picture", {{QRect(0, 0, 64, 1)}, {QRect(63, 0, 1, 48)}, {QRect(0, 47, 64, 1)}, {QRect(60, 40, 4, 8)}}},
        {"overlapping and apart in one frame",
         {{QRect(2, 2, 20, 20), QRect(10, 10, 20, 20), QRect(50, 40, 5, 5)}, {QRect(12, 30, 1, 1)}, {}}},
        {"nothing changes", {{QRect(8, 8, 8, 8)}, {}, {}, {}}},
        {"past the picture's edge", {{QRect(56, 40, 20, 20)}, {QRect(-4, -4, 8, 8)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BufferTurns turns;
        turns.reset();
        Padded picture(32, 0);
        QImage& image = picture.image;
        std::array<std::unique_ptr<Padded>, BufferTurns::count> buffers;
        std::array<QRegion, BufferTurns::count> lacks;
        QRegion everDrawn;
        for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            const std::size_t turn = frame % BufferTurns::count;
            QRegion changed;
            for (const QRect& r : c.frames[frame]) {
                const QRect on = r & image.rect();
                for (int y = on.top(); y <= on.bottom(); ++y)
                    for (int x = on.left(); x <= on.right(); ++x) image.setPixel(x, y, colourOf(int(frame), {x, y}));
                changed += r;
            }
            if (!buffers[turn]) {
                buffers[turn] = std::make_unique<Padded>(16, untouched);
                turns.fresh(turn);
                lacks[turn] = QRegion(everDrawn.boundingRect());
            }
            QImage& buffer = buffers[turn]->image;
            const QImage before = buffer.copy();
            turns.bringUp(turn, image, changed, buffer);
            lacks[turn] += changed;
            everDrawn += changed & image.rect();
            int wrong = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb expected = lacks[turn].contains(QPoint(x, y)) ? image.pixel(x, y) : before.pixel(x, y);
                    wrong += buffer.pixel(x, y) != expected;
                    if (everDrawn.contains(QPoint(x, y))) wrong += buffer.pixel(x, y) != image.pixel(x, y);
                }
            }
            EXPECT_EQ(wrong, 0);
            lacks[turn] = QRegion();
            for (std::size_t other = 0; other < BufferTurns::count; ++other)
                if (other != turn) lacks[other] += changed;
        }
    }
}

// After a reset the picture is clear again: a buffer made then lacks nothing drawn before it.
TEST(BufferTurns, aBufferMadeAfterAResetTakesNothingFromBeforeIt) {
    BufferTurns turns;
    Padded picture(0, 0);
    Padded first(0, untouched);
    turns.fresh(0);
    picture.image.fill(qRgba(0, 0, 200, 255));
    turns.bringUp(0, picture.image, QRegion(0, 0, 64, 48), first.image);
    turns.reset();
    picture.image.fill(0);
    Padded fresh(0, untouched);
    turns.fresh(1);
    turns.bringUp(1, picture.image, QRegion(), fresh.image);
    EXPECT_EQ(fresh.image, Padded(0, untouched).image);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
