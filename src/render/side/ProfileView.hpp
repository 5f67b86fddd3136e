#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"
#include "render/paint/Point.hpp"
#include "render/side/Profile.hpp"
#include "render/side/RunStyle.hpp"
#include "render/side/Stride.hpp"

namespace kobble::render {

class Painter;
struct RigPalette;

// The side view of a pet facing right, put together from legs, tail, body, clothes and head for
// one gait frame; birds and the turtle are handed to their own painters.
struct ProfileView {
    ProfileView() = delete;

    // One frame of `look` walking, running or riding with stride `s`. `headFollowsBody` turns the
    // head with the body's pitch (a pet on a bike, motorbike, car or pogo stick); otherwise the head
    // stays upright and only sinks as the body tips forward.
    static void profilePet(const PetLook& look, core::Mood mood, RunStyle style, const Stride& s, int frame,
                           bool headFollowsBody, const Painter& painter, const RigPalette& palette);

    // The four limbs of a four-legged or hopping pet: angles in degrees as for Stride, lengths in
    // art units.
    struct Limbs {
        double front, frontFar, hind, hindFar;
        double frontLength, frontFarLength, hindLength, hindFarLength;
    };
    // Limbs, tail, body and body clothes of a four-legged or hopping `look` with profile `f` (its rx
    // already stretched) centred at height `cy`, all turned by `pitch` degrees about the body centre.
    static void figure(const PetLook& look, const Profile& f, double cy, const Limbs& limbs, double pitch, int frame,
                       const Painter& painter, const RigPalette& palette);
    // Hind legs of frogs and bunnies against the front legs: length and width factors.
    static double hindLengthFactor(core::Kind kind);
    static double hindWidthFactor(core::Kind kind);

    // The head of a standing pet of `kind` in side view: its centre and radius.
    struct Head {
        Point at;
        double r = 0;
    };
    static Head restingHead(core::Kind kind);
};

} // namespace kobble::render
