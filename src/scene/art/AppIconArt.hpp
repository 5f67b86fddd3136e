#pragma once

#include "scene/textures/PetArtist.hpp"

#include <QImage>
#include <optional>

namespace kobble::scene {

// The application's icon, drawn at any square pixel size: a cat peeking over a window on a sky
// and a hill, with a speech bubble.
struct AppIconArt {
    AppIconArt() = delete;

    // None when `pixels` is 0 or less (or too large for a bitmap).
    static std::optional<QImage> render(int pixels, const PetArtist& artist);
};

} // namespace kobble::scene
