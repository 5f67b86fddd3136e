#pragma once

#include "core/Pose.hpp"
#include "render/look/PetLook.hpp"
#include "scene/textures/PetPicture.hpp"

#include <QPointF>

namespace kobble::render {
class Painter;
}

namespace kobble::scene {

// What the stage needs of the pet art: the drawing itself and two facts about it.
class PetArtist {
public:
    virtual ~PetArtist() = default;

    // Draws `picture` unmirrored in the 120-unit art space (y down, the pet standing on y 110).
    // Mirroring is the canvas's business.
    virtual void draw(const PetPicture& picture, const render::Painter& painter) const = 0;
    // How many animation frames the pose has (at least 1).
    virtual int frameCount(core::Pose pose) const = 0;
    // The picture reduced to what its drawing reads (a mood the pose draws no face for, a frame
    // drawn like another), so that pictures drawn alike are one picture; as it is, by default.
    virtual PetPicture reading(PetPicture picture) const { return picture; }
    // The top of the head in points from the foot point of an unmirrored picture, y up.
    virtual QPointF headgearAnchor(const render::PetLook& look, core::Pose pose, double pointSize) const = 0;
};

} // namespace kobble::scene
