#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"
#include "render/side/Profile.hpp"
#include "render/side/Stride.hpp"

namespace kobble::render {

class Painter;
struct RigPalette;

// The side-view birds (duck, penguin, owl, parrot) and the turtle, each drawn whole, head and
// clothes included, for one gait frame. `cy` is the body centre height the caller chose (the
// profile's resting height plus the bob); `f.cy` stays the resting height, so legs keep their
// length while the body bobs.
struct ProfileBirds {
    ProfileBirds() = delete;

    // Two legs (the stride's front pair), tail, tilted body, a wing or flipper that flaps with the
    // frame's parity, head, beak and eye.
    static void bird(const PetLook& look, core::Mood mood, const Stride& s, const Profile& f, double cy, int frame,
                     const Painter& painter, const RigPalette& palette);
    // Four short legs, a pointed tail, neck and head, and the domed shell over the body.
    static void turtle(const PetLook& look, core::Mood mood, const Stride& s, const Profile& f, double cy,
                       const Painter& painter, const RigPalette& palette);
};

} // namespace kobble::render
