#pragma once

#include "scene/graph/Texture.hpp"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <array>
#include <functional>

namespace kobble::scene {

// Filters pictures through a turn or a scale onto images, and draws drawings kept as pixels, a
// band of rows at a time, through one painter kept open on a band of scratch pixels and the rows
// copied on: beginning a painter on each
// image costs allocations every time, and the raster engine hands a fill of 96 rows or more to
// worker threads, which costs more than a sprite's pixels. Smooth, without an antialiased
// outline: the pictures given have clear borders, so their filtering smooths their edges.
class PictureFilter {
public:
    // The calling thread's: painters are not shared between threads.
    static PictureFilter& ofThisThread();

    PictureFilter() = default;
    PictureFilter(const PictureFilter&) = delete;
    PictureFilter& operator=(const PictureFilter&) = delete;

    // `texture`'s whole canvas in a ring of clear pixels a pixel wide, drawn into `rect` (in its
    // points) under `toDevice` (from those points to device pixels), the device's `area` of it laid
    // on `into` with the area's top left at `at`, replacing the pixels there. A border that is not
    // clear fades into the ring as an antialiased outline would, without the painter's outline.
    void filterRinged(const Texture& texture, const QRectF& rect, const QTransform& toDevice, const QRect& area,
                      QImage& into, QPoint at);
    // The same for `picture` drawn into `rect`, whose border need not be clear, with an
    // antialiased outline; the painter makes that outline anew, which allocates.
    void filterOutlined(const QImage& picture, const QRectF& rect, const QTransform& toDevice, const QRect& area,
                        QImage& into, QPoint at);

    // What `draw` paints on the painter it is given, under `toDevice` and antialiased, the device's
    // `area` of it laid on `into` at `at`, replacing the pixels there, drawn once. `draw` leaves
    // the painter's state as it found it but for its transform.
    void paint(const QTransform& toDevice, const QRect& area, QImage& into, QPoint at,
               const std::function<void(QPainter&)>& draw);

private:
    // Rows a fill keeps on this thread: one span a row for a plain outline, a few antialiased.
    static constexpr int bandRows = 64;
    static constexpr int outlinedBandRows = 16;

    // Clears each band of `rows` of `area` in turn, has `draw` paint it under the transform it is
    // given, with an antialiased outline when `outlined`, and copies it on.
    template <class Draw>
    void inBands(bool outlined, int rows, const QTransform& toDevice, const QRect& area, QImage& into, QPoint at,
                 Draw draw);

    // Makes the band at least `width` pixels wide and `rows` tall.
    void widen(int width, int rows);
    // The brush that fills `rect` with `texture`'s canvas in its ring: a ring's that holds it, or
    // the one not filled with last, its pixels drawn on in place.
    const QBrush& ringed(const Texture& texture, const QRectF& rect);
    const QPainterPath& outlineOf(const QRectF& rect);

    QImage band_;
    QPainter painter_;
    // The last pictures filtered in their rings: a ring's pixels, clear but for the picture's, are
    // held by the brush that fills with them and drawn on again for a later picture, grown to the
    // largest canvas yet. A pet's pictures are each turned for the first time as it goes, and each
    // ring made anew would cost its pixels and its brush then. The painter holds on to the brush it
    // filled with last, and what it holds would be copied to be drawn on: a new picture goes into
    // the other ring.
    struct Ring {
        QBrush brush;
        qint64 key = 0;
        QRect pixels; // where the picture's pixels lie in the ring
        QSize size;   // the canvas and its ring
        QRectF rect;
    };
    std::array<Ring, 2> rings_;
    std::size_t lastRing_ = 0;
    // The outlines rings are filled through, one for each rectangle: the painter makes a path of
    // its own from an outline the first time it fills it, and keeps it with the outline. Each pet
    // fills one rectangle with all its pictures.
    struct Outline {
        QRectF rect;
        QPainterPath path;
    };
    std::array<Outline, 16> outlines_;
    std::size_t nextOutline_ = 0;
};

} // namespace kobble::scene
