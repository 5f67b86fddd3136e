#pragma once

#include "render/atlas/AtlasLifeMoment.hpp"
#include "render/atlas/AtlasStripPixels.hpp"

#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QTransform>

#include <cstddef>
#include <span>
#include <vector>

namespace kobble::render::atlas {

// The pixels of an image that lie near the coasts, measured once for a view: how far each lies
// from the coast line and how far along its coast the nearest point of the line is. A frame of foam
// is then one pass over these pixels, where dashing and filling the coasts' strokes took most of a
// frame. Round joins and flat caps come out as the stroke draws them; edges are smoothed over one
// pixel.
class AtlasFoamStrip {
public:
    AtlasFoamStrip() = default;
    // The closed `coasts`, placed in the image's pixels by `toPixels`, a uniform scale and a shift;
    // only pixels up to `reach` from a coast line are kept.
    AtlasFoamStrip(std::span<const QPainterPath> coasts, const QTransform& toPixels, QSize pixels, double reach);

    // Writes the foam `line`, its lengths in points of `pixelsPerPoint` pixels, over a cleared
    // premultiplied image of the strip's size.
    void paint(QImage& image, const AtlasFoamLine& line, double pixelsPerPoint);
    // What it holds, in bytes.
    std::size_t bytes() const {
        return indices_.capacity() * sizeof(int) +
               (away_.capacity() + along_.capacity() + phased_.capacity()) * sizeof(float);
    }

private:
    // The order of the strip.
    static int wholePixelsAway(float away) { return static_cast<int>(away); }
    // The strip's pixels, nearest the line first, field by field: a frame's foam is then worked
    // out several pixels at a time before it is written.
    std::vector<int> indices_;
    std::vector<float> away_;
    std::vector<float> along_;
    QSize size_;
    // Each pixel's place along its coast within the dash pattern's period, for the period last
    // painted: a frame then only adds its phase.
    double phasedFor_ = 0;
    std::vector<float> phased_;
};

} // namespace kobble::render::atlas
