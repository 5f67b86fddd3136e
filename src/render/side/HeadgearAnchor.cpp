#include "render/pet/PetArtwork.hpp"

#include "render/look/HeadAnchors.hpp"
#include "render/side/ProfileView.hpp"

namespace kobble::render {
namespace {

Point sideHeadTop(core::Kind kind) {
    const auto [at, r] = ProfileView::restingHead(kind);
    return {at.x, at.y - r};
}

// The top of the head in art units, as the drawing entry chooses the view for the pose.
Point headTopPoint(const PetLook& look, core::Pose pose) {
    const Point front{60, HeadAnchors::of(look.kind).headTop};
    switch (pose) {
    case core::Pose::run:
        return sideHeadTop(look.kind);
    case core::Pose::walk:
        if (look.kind == core::Kind::cat && look.outfit.empty() && !look.ride) return {96, 41}; // the walking rig
        if (!look.ride && look.faceView) return front;
        return sideHeadTop(look.kind);
    default:
        return front;
    }
}

} // namespace

Point PetArtwork::headgearAnchor(const PetLook& look, core::Pose pose, double pointSize) {
    const double s = pointSize / 120;
    const Point top = headTopPoint(look, pose);
    return {(top.x - 60) * s, (110 - top.y) * s};
}

} // namespace kobble::render
