#pragma once

#include <QPolygonF>
#include <QSize>

#include <algorithm>
#include <span>
#include <vector>

namespace kobble::render::atlas {

// A pixel of an image near a line: its index in the image's rows packed one after the other, how
// far its centre lies from the line, and how far along the line the nearest point lies.
struct AtlasStripPixel {
    int index;
    float away;
    float along;
};

// The pixels of an image of `pixels` that lie less than `reach` from one of the `lines` (in the
// image's pixels, each measured along from its first point), in the image's order, each with its
// nearest line. A frame can then draw a line's dashes in one pass over these pixels.
std::vector<AtlasStripPixel> atlasStripPixels(std::span<const QPolygonF> lines, QSize pixels, double reach);

// Each pixel's place along its line within a dash pattern of `period` pixels: a frame then only
// adds its phase.
std::vector<float> atlasDashPlaces(std::span<const AtlasStripPixel> pixels, double period);
// The same for pixels' places `along` their lines.
std::vector<float> atlasDashPlaces(std::span<const float> along, double period);

// A dash pattern's `phase` in pixels as a shift within one `period`, from 0 up to it: small enough
// to add in single precision.
float atlasDashShift(double phase, double period);

// How much of a pixel `inside` from an edge (negative: outside) the edge's side covers.
inline float atlasCovered(float inside) { return std::clamp(inside + 0.5F, 0.0F, 1.0F); }

} // namespace kobble::render::atlas
