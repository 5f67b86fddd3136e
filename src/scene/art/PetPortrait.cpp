/*
 * Packs a portrait's fields into a PetPicture by position, the literal 0 being the frame, and has
 * PetCanvas size and draw it; a display scale of 1.5 becomes 2.
 */
#include "scene/art/PetPortrait.hpp"

#include "scene/textures/PetCanvas.hpp"

#include <algorithm>

namespace kobble::scene {

double PetPortrait::points() const { return PetCanvas::points(size); }

double PetPortrait::pixelScale(double displayScale) { return std::max(displayScale, 2.0); }

std::optional<QImage> PetPortrait::image(const PetArtist& artist, double displayScale) const {
    const PetPicture picture{look, pose, mood, 0, flipped, silhouette};
    return PetCanvas::image(artist, picture, size, pixelScale(displayScale));
}

} // namespace kobble::scene
