#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"
#include "render/paint/Point.hpp"

namespace kobble::render {

class Painter;
struct RigPalette;

// The side-view head of every kind, facing right with one eye. The head is the same in every mood;
// only the eye changes. The dog's and the bunny's ears flick on alternate frames.
struct ProfileHead {
    ProfileHead() = delete;

    // The head of radius `r` centred on `at`, with ears, face, eye and head clothes.
    static void head(const PetLook& look, core::Mood mood, Point at, double r, int frame, const Painter& painter,
                     const RigPalette& palette);
    // One eye centred on `at`; `size` 1 is a normal eye. Birds and the turtle use it on their own.
    static void profileEye(core::Mood mood, Point at, double size, const Painter& painter,
                           const RigPalette& palette);
    // Where `head` puts the eye of `kind` on a head at `at` with radius `r`.
    static Point eyePoint(core::Kind kind, Point at, double r);
};

} // namespace kobble::render
