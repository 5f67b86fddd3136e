/*
 * Draws walking and riding through one shared profile drawing: the kind selects a run style, the
 * gait code turns style and frame into a stride, and the two poses differ in that stride and in
 * whether the head follows the body.
 */
#include "render/pet/SideView.hpp"

#include "render/side/Gait.hpp"
#include "render/side/ProfileView.hpp"

namespace kobble::render {

void SideView::walk(const PetLook& look, core::Mood mood, int frame, const Painter& p, const RigPalette& c) {
    const RunStyle style = runStyle(look.kind);
    ProfileView::profilePet(look, mood, style, Gait::walkStride(style, frame), frame, false, p, c);
}

void SideView::ride(const PetLook& look, RideStyle ride, core::Mood mood, int frame, const Painter& p,
                    const RigPalette& c) {
    const RunStyle style = runStyle(look.kind);
    // Seated riders lean with the vehicle; standing ones keep their heads level.
    const bool headFollowsBody = ride != RideStyle::scooter && ride != RideStyle::skateboard;
    ProfileView::profilePet(look, mood, style, Gait::rideStride(ride, style, frame), frame, headFollowsBody, p, c);
}

} // namespace kobble::render
