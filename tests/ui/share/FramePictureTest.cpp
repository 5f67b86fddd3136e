/*
 * Builds small video frames in memory, hands them to framePicture and compares the pixels of the
 * picture that comes back with known colours. The 4:2:0 frames are painted in two flat halves, so
 * a swapped or shifted chroma plane shows up as a wrong colour on one side of the middle. A second
 * test takes an RGB frame through the same call, then a frame and a size that can give no picture.
 * Colours are compared with a small tolerance, since converting YUV to RGB rounds.
 */
#include "ui/share/playback/FramePicture.hpp"

#include "render/fixtures/Canvas.hpp"

#include <QVideoFrameFormat>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

struct Yuv {
    int y, u, v;
};

// A frame of `size` whose left half is `left` and right half `right`, in `format`.
QVideoFrame halves(QVideoFrameFormat::PixelFormat format, QSize size, Yuv left, Yuv right) {
    QVideoFrameFormat shape(size, format);
    // The expected colours depend on matrix and range, so the frame states both. In video range
    // luma 16 is black and 235 is white: 126 becomes (126 - 16) * 255 / 219, about 128.
    shape.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    shape.setColorRange(QVideoFrameFormat::ColorRange_Video);
    QVideoFrame frame(shape);
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    const bool planar = format == QVideoFrameFormat::Format_YUV420P;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const Yuv& at = x < size.width() / 2 ? left : right;
            frame.bits(0)[y * frame.bytesPerLine(0) + x] = static_cast<uchar>(at.y);
            // One chroma sample serves a block of 2 by 2 pixels, and its even corner writes it. At
            // width 90 the colours meet at x = 45, so the pair 44 and 45 carries the left half's
            // chroma.
            if (y % 2 || x % 2) continue;
            uchar* chroma = frame.bits(1) + y / 2 * frame.bytesPerLine(1);
            if (planar) {
                chroma[x / 2] = static_cast<uchar>(at.u);
                frame.bits(2)[y / 2 * frame.bytesPerLine(2) + x / 2] = static_cast<uchar>(at.v);
            } else {
                // NV12 keeps U and V side by side in one plane. Since x is even here, block x / 2
                // starts at byte x.
                chroma[x] = static_cast<uchar>(at.u);
                chroma[x + 1] = static_cast<uchar>(at.v);
            }
        }
    // Ends the write mapping, so that the frame can be mapped for reading later.
    frame.unmap();
    return frame;
}

void expectNear(QRgb found, QRgb expected) {
    EXPECT_LE(std::abs(qRed(found) - qRed(expected)), 2) << std::hex << found;
    EXPECT_LE(std::abs(qGreen(found) - qGreen(expected)), 2) << std::hex << found;
    EXPECT_LE(std::abs(qBlue(found) - qBlue(expected)), 2) << std::hex << found;
}

TEST(FramePicture, ReadsBothKindsOf420AtTheSizeAskedFor) {
    // Studio-range BT.601: the primaries and the ends of grey.
    const struct {
        Yuv left, right;
        QRgb leftRgb, rightRgb;
    } cases[] = {
        {{81, 90, 240}, {145, 54, 34}, qRgb(255, 0, 0), qRgb(0, 255, 1)},
        {{41, 240, 110}, {16, 128, 128}, qRgb(0, 0, 255), qRgb(0, 0, 0)},
        {{235, 128, 128}, {126, 128, 128}, qRgb(255, 255, 255), qRgb(128, 128, 128)},
    };
    for (const auto format : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_NV12})
        for (const auto& c : cases) {
            SCOPED_TRACE(QVideoFrameFormat::pixelFormatToString(format).toStdString());
            const QImage picture =
                framePicture(halves(format, QSize(90, 160), c.left, c.right), QSize(30, 53));
            ASSERT_EQ(picture.size(), QSize(30, 53));
            for (const int row : {0, 26, 52}) {
                // Columns 14 and 15 sit on either side of the middle: at a scale of 3 they cover
                // source columns 42 to 44 and 45 to 47. A picture shifted by one column would fail
                // here, while 0 and 29 check the outer edges.
                expectNear(picture.pixel(0, row), c.leftRgb);
                expectNear(picture.pixel(14, row), c.leftRgb);
                expectNear(picture.pixel(15, row), c.rightRgb);
                expectNear(picture.pixel(29, row), c.rightRgb);
            }
        }
}

TEST(FramePicture, OtherFormatsGoThroughQtAndAnUnreadableFrameGivesNone) {
    render::test::ensureGuiApplication();
    QVideoFrame rgb(QVideoFrameFormat(QSize(8, 8), QVideoFrameFormat::Format_RGBX8888));
    ASSERT_TRUE(rgb.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Rows are found through bytesPerLine, as a row may be padded beyond its 8 * 4 bytes
            // of pixels.
            uchar* pixel = rgb.bits(0) + y * rgb.bytesPerLine(0) + 4 * x;
            pixel[0] = 200, pixel[1] = 100, pixel[2] = 50, pixel[3] = 255;
        }
    rgb.unmap();
    const QImage picture = framePicture(rgb, QSize(4, 4));
    ASSERT_EQ(picture.size(), QSize(4, 4));
    expectNear(picture.pixel(2, 2), qRgb(200, 100, 50));

    EXPECT_TRUE(framePicture(QVideoFrame(), QSize(4, 4)).isNull());
    // The frame is still the readable one from above, so the null picture here comes from the
    // invalid size alone.
    EXPECT_TRUE(framePicture(rgb, QSize()).isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
