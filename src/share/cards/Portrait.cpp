#include "share/cards/Portrait.hpp"

#include "render/pet/PetArtwork.hpp"

#include <QPainter>
#include <cmath>

namespace kobble::share {

void drawPortrait(QPainter& painter, const render::PetLook& look, core::Mood mood, const QRectF& frame,
                  bool flipped) {
    const QTransform toPixels = painter.deviceTransform();
    const double density = std::hypot(toPixels.m11(), toPixels.m12());
    // The frame is the pet's whole padded canvas; the art space is 120 of its 140 units.
    const double pointSize = frame.width() * 120 / render::PetArtwork::canvasUnits;
    const auto picture =
        render::PetArtwork::image(look, core::Pose::sit, mood, 0, pointSize, density, flipped);
    if (!picture) return;
    painter.drawImage(frame, *picture);
}

} // namespace kobble::share
