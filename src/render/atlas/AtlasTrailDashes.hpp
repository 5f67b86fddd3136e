#pragma once

#include "render/atlas/AtlasPaintContext.hpp"
#include "render/atlas/AtlasStripPixels.hpp"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QTransform>

#include <cstddef>
#include <vector>

namespace kobble::render::atlas {

// The life's trails dashed from the pixels measured near each, once per view, instead of through
// the dasher and the stroker, which took most of a frame with two trails. A dash comes out as a
// round-capped stroke draws it, its edges smoothed over one pixel, blended over what lies under it.
class AtlasTrailDashes {
public:
    // Starts a frame drawn into `image`, premultiplied with its rows packed, through `toPixels` (a
    // uniform scale and a shift) from map points; taken before a painter opens on the image, whose
    // marks and these then land in drawing order. `dash` writes into that image until the next
    // `begin`: the frame must not outlive it.
    void begin(QImage& image, const QTransform& toPixels);
    // Blends the dashed, round-capped stroke of `trail`, in map points, in `tint`. False, drawing
    // nothing, when the image cannot be written pixel by pixel or the style is not a dashed one.
    [[nodiscard]] bool dash(const QPainterPath& trail, const QColor& tint, const AtlasStrokeStyle& style);
    // What the strips kept hold, in bytes.
    std::size_t bytes() const;

private:
    // The pixels near one trail of one width, in the view's pixels.
    struct Strip {
        QPainterPath trail;
        double width;
        std::vector<AtlasStripPixel> pixels;
        // Each pixel's place along the trail within the dash pattern's period, for the period
        // last dashed: a frame then only adds its phase.
        double phasedFor = 0;
        std::vector<float> phased;
    };
    Strip& stripOf(const QPainterPath& trail, double width, double period);

    quint32* bits_ = nullptr;
    QSize size_;
    QTransform toPixels_;
    std::vector<Strip> strips_;
};

} // namespace kobble::render::atlas
