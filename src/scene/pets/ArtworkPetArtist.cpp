/*
 * Hands each request on to render::PetArtwork, except that a picture with a box is drawn by
 * render::FrontPoses with the box's label and a palette from the pet's kind and fur.
 */
#include "scene/pets/ArtworkPetArtist.hpp"

#include "render/pet/FrontPoses.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/rig/RigPalette.hpp"

namespace kobble::scene {

void ArtworkPetArtist::draw(const PetPicture& picture, const render::Painter& painter) const {
    if (picture.box) {
        const render::RigPalette palette(picture.look.kind, picture.look.fur);
        render::FrontPoses::box(render::FrontPoses::boxLabel(*picture.box), true, picture.frame, painter, palette);
        return;
    }
    render::PetArtwork::draw(picture.look, picture.pose, picture.mood, picture.frame, painter, picture.silhouette);
}

int ArtworkPetArtist::frameCount(core::Pose pose) const { return render::PetArtwork::frameCount(pose); }

PetPicture ArtworkPetArtist::reading(PetPicture picture) const {
    // draw() takes neither pose nor mood from a boxed picture, so there is nothing to read.
    if (picture.box) return picture;
    // The look is given up to this call, so picture.look must be filled again from the result
    // before the picture is returned.
    auto read =
        render::PetArtwork::reading(std::move(picture.look), picture.pose, picture.mood, picture.frame);
    picture.look = std::move(read.look);
    picture.mood = read.mood;
    picture.frame = read.frame;
    return picture;
}

QPointF ArtworkPetArtist::headgearAnchor(const render::PetLook& look, core::Pose pose, double pointSize) const {
    const render::Point anchor = render::PetArtwork::headgearAnchor(look, pose, pointSize);
    return {anchor.x, anchor.y};
}

} // namespace kobble::scene
