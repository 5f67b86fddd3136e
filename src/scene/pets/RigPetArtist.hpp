#pragma once

#include "scene/textures/PetArtist.hpp"

#include <array>
#include <mutex>
#include <optional>

namespace kobble::scene {

// The pet art as the landed rigs can draw it: every kind's sitting body with the face of its mood,
// the cat's own walk, clap, grabbed, sleep and peek drawings. Poses without a drawing of their own
// show the sitting pet; boxes are not drawn yet, so a pet in a box sits. Outfits and rides are not
// drawn. The full pet art replaces this behind the same interface.
class RigPetArtist final : public PetArtist {
public:
    void draw(const PetPicture& picture, const render::Painter& painter) const override;
    int frameCount(core::Pose pose) const override;
    QPointF headgearAnchor(const render::PetLook& look, core::Pose pose, double pointSize) const override;

    // The y of the top of a kind's head in the art space, read off its drawn sitting body.
    double headTop(core::Kind kind) const;

private:
    mutable std::mutex mutex_;
    mutable std::array<std::optional<double>, 18> headTops_;
};

} // namespace kobble::scene
