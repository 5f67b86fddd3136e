/*
 * Checks that cutting a picture down to its visible pixels loses nothing, and that a cut can be
 * mirrored as it stands. canvasWith paints the pictures and inkedPixels measures them pixel by
 * pixel, so the expected place does not come from the code under test. Each cut is then compared
 * with the whole image: its place, its pixels and the canvas rebuilt from them.
 */
#include "scene/graph/Texture.hpp"

#include <QPainter>
#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// A transparent canvas with an antialiased blob over `blob` (left half red, right half blue, so a
// mirror shows).
QImage canvasWith(QSize canvas, QRectF blob) {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawEllipse(blob);
        // The clip starts at the blob's middle and runs past the right edge, so the second ellipse
        // recolours only the right half.
        painter.setClipRect(QRectF(blob.center().x(), 0, canvas.width(), canvas.height()));
        painter.setBrush(Qt::blue);
        painter.drawEllipse(blob);
    }
    return image;
}

// The bounds of the pixels that are not fully transparent, found one by one.
QRect inkedPixels(const QImage& image) {
    // A null rect united with a pixel is that pixel, so a picture with nothing showing leaves the
    // result null.
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) inked |= QRect(x, y, 1, 1);
    return inked;
}

TEST(Texture, ACutKeepsWhatShowsAndAPixelAroundItWithinTheCanvas) {
    struct Case {
        const char* name;
        QSize canvas;
        QRectF blob;
    };
    const Case cases[] = {
        {"in the middle", {75, 75}, {20.3, 14.6, 30.2, 41.7}},
        {"against the left and top", {75, 75}, {-6.5, -3.2, 30, 30}},
        {"against the right and bottom", {75, 60}, {50.4, 40.1, 30, 30}},
        {"a pixel in from every edge", {40, 30}, {1, 1, 38, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage whole = canvasWith(c.canvas, c.blob);
        const QRect inked = inkedPixels(whole);
        ASSERT_FALSE(inked.isNull());
        const Texture cut = Texture::cut(whole);
        // The margin stops at the canvas edge. In the last case the ink spans columns 1 to 38 of
        // 40, so the margin just reaches columns 0 and 39.
        EXPECT_EQ(cut.place(), inked.adjusted(-1, -1, 1, 1) & whole.rect());
        EXPECT_EQ(cut.canvas(), c.canvas);
        EXPECT_EQ(cut.pixels(), whole.copy(cut.place()));
        EXPECT_EQ(cut.canvasImage(), whole) << "the canvas comes back whole";
    }
}

TEST(Texture, AWhollyShownPictureIsNotCopiedAndAClearOneHasNoPixels) {
    QImage opaque(30, 20, QImage::Format_RGB32);
    opaque.fill(Qt::green);
    const Texture kept = Texture::cut(opaque);
    // Equal cache keys mean both images share the same pixel data; a copy would have its own key.
    EXPECT_EQ(kept.pixels().cacheKey(), opaque.cacheKey());
    EXPECT_EQ(kept, Texture(opaque));
    EXPECT_EQ(kept.canvasImage().cacheKey(), opaque.cacheKey());

    QImage clear(30, 20, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    const Texture nothing = Texture::cut(clear);
    EXPECT_TRUE(nothing.isNull());
    EXPECT_EQ(nothing.canvas(), clear.size());
    EXPECT_EQ(nothing.canvasImage(), clear);
    EXPECT_TRUE(Texture::cut(QImage()).isNull());
}

TEST(Texture, MirroringTurnsThePixelsAndTheirPlaceAboutTheCanvas) {
    // Canvases of odd and even width, the blob off the middle and against either edge.
    const std::pair<QSize, QRectF> pictures[] = {
        {{75, 75}, {8.2, 20.5, 27.1, 30}}, {{64, 40}, {40.3, 4.4, 30, 20}}, {{33, 21}, {-4, 2, 14, 10}}};
    for (const auto& [canvas, blob] : pictures) {
        SCOPED_TRACE(canvas.width());
        const QImage whole = canvasWith(canvas, blob);
        const Texture turned = Texture::cut(whole).mirrored();
        // The place must move as the pixels flip: in the canvas 33 wide, the cut's columns 0 to 10
        // become 22 to 32.
        EXPECT_EQ(turned, Texture::cut(whole.mirrored(true, false))) << "the cut of the mirrored picture";
        EXPECT_EQ(turned.canvasImage(), whole.mirrored(true, false));
        EXPECT_EQ(turned.mirrored(), Texture::cut(whole));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
