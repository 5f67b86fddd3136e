#pragma once

#include "scene/textures/PetArtist.hpp"

namespace kobble::scene {

// The stage's pets as the pet art draws them: every pose, outfit and ride, and the named box a pet
// hides in.
class ArtworkPetArtist final : public PetArtist {
public:
    void draw(const PetPicture& picture, const render::Painter& painter) const override;
    int frameCount(core::Pose pose) const override;
    PetPicture reading(PetPicture picture) const override;
    // The head top of the front view. Side-view poses use the same point until the side-view art
    // gives its own head centre.
    QPointF headgearAnchor(const render::PetLook& look, core::Pose pose, double pointSize) const override;
};

} // namespace kobble::scene
