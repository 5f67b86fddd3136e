#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace kobble::scene {

// A picture as a sprite shows it: the pixels of the part of its canvas that shows, where that part
// lies on the canvas (in the canvas's pixels), and the canvas's size; the rest of the canvas is
// transparent. Most of a pet's canvas is, and the texture cache holds hundreds of pictures all
// day, so it keeps that part alone; drawn, a texture shows just what its whole canvas would.
class Texture {
public:
    // Nothing, on no canvas.
    Texture() = default;
    // A picture left whole: it covers its canvas.
    explicit Texture(QImage whole);
    // The part of `whole` that shows: the bounds of its pixels that are not fully transparent, and
    // a pixel around them for filtering to blend the edge into, within the canvas. A picture
    // with nothing showing has no pixels on its canvas.
    static Texture cut(QImage whole);

    const QImage& pixels() const { return pixels_; }
    QRect place() const { return place_; }
    QSize canvas() const { return canvas_; }
    // No pixels: nothing to draw.
    bool isNull() const { return pixels_.isNull(); }

    // Other pixels from the same corner of the canvas, such as a tinted copy of these.
    Texture withPixels(QImage pixels) const;
    // The picture mirrored about its canvas's middle: the pixels and their place.
    Texture mirrored() const;
    // The whole canvas, transparent around the pixels; the pixels themselves when they cover it.
    QImage canvasImage() const;

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    Texture(QImage pixels, QRect place, QSize canvas);

    QImage pixels_;
    QRect place_;
    QSize canvas_;
};

} // namespace kobble::scene
