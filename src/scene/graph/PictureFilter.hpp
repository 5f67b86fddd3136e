#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTransform>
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
    // A picture as its outline filled with it: kept with the picture, since the painter draws an
    // image turned and squashed at once through an outline it makes anew each time.
    struct Fill {
        QPainterPath outline;
        QBrush texture;
    };
    // `picture` drawn into `rect` (in its points); its border must be clear. `outline`, when given,
    // is `rect`'s made before, shared with the fill along with the path the painter makes of it.
    static Fill fillOf(const QImage& picture, const QRectF& rect, const QPainterPath& outline = {});

    // The calling thread's: painters are not shared between threads.
    static PictureFilter& ofThisThread();

    PictureFilter() = default;
    PictureFilter(const PictureFilter&) = delete;
    PictureFilter& operator=(const PictureFilter&) = delete;

    // `fill` under `toDevice` (from its points to device pixels), the device's `area` of it laid on
    // `into` with the area's top left at `at`, replacing the pixels there.
    void filter(const Fill& fill, const QTransform& toDevice, const QRect& area, QImage& into, QPoint at);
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

    QImage band_;
    QPainter painter_;
};

} // namespace kobble::scene
