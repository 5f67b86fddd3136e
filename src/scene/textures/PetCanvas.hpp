#pragma once

#include "scene/textures/PetArtist.hpp"

#include <QImage>
#include <optional>

namespace kobble::scene {

// The square bitmap a pet picture is drawn into: the 120-unit art space with a margin of 10 in a
// 140-unit canvas, mirrored about its middle when the picture is flipped.
struct PetCanvas {
    PetCanvas() = delete;

    // Pixels per side: ceil(pointSize × 140 / 120 × scale).
    static long long side(double pointSize, double scale);
    // The side in points of the canvas of a pet of `pointSize`.
    static double points(double pointSize) { return pointSize * 140.0 / 120.0; }
    // Sides beyond this are refused as a fault of the caller, not drawn.
    static constexpr long long maxSide = 4096;

    // The drawn picture; none when the side is not positive (or not finite, or too large) or no
    // bitmap can be made.
    static std::optional<QImage> image(const PetArtist& artist, const PetPicture& picture, double pointSize,
                                       double scale);
};

} // namespace kobble::scene
