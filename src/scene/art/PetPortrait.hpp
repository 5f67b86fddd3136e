#pragma once

#include "scene/textures/PetArtist.hpp"

#include <QImage>
#include <optional>

namespace kobble::scene {

// A pet as a still picture outside the stage, at frame 0, drawn afresh on each call (no cache).
struct PetPortrait {
    render::PetLook look;
    core::Pose pose = core::Pose::sit;
    core::Mood mood = core::Mood::neutral;
    double size = 0; // points the 120-unit art space spans
    bool flipped = false;
    bool silhouette = false;

    // The side in points the portrait takes: the 140-unit canvas.
    double points() const;
    // Pixels per point of the picture: the display's, but at least 2, so 1× screens stay sharp.
    static double pixelScale(double displayScale);
    // The picture for a display of `displayScale`; none for a size of 0 (it then takes no space).
    std::optional<QImage> image(const PetArtist& artist, double displayScale) const;
};

} // namespace kobble::scene
