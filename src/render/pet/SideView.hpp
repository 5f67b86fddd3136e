#pragma once

#include "core/Kind.hpp"
#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"

#include <string>
#include <vector>

namespace kobble::render {

class Painter;
struct RigPalette;

// The poses drawn in side view (walking, riding, running, climbing) and the dance. Frames may be
// any integer; each pose takes them within its own cycle (six frames, sixteen for the dance).
struct SideView {
    SideView() = delete;

    static void walk(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                     const RigPalette& palette);
    // The rider alone, in the posture of `ride`; the vehicle is drawn by the stage.
    static void ride(const PetLook& look, RideStyle ride, core::Mood mood, int frame, const Painter& painter,
                     const RigPalette& palette);
    // Running loop (frames 0 to 3), braking (4) and launch (5), with speed lines or dust.
    static void run(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                    const RigPalette& palette);
    // Lying along the surface line y 110 below the pet, front legs reaching ahead; the stage turns
    // the sprite against the wall.
    static void climb(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                      const RigPalette& palette);
    // Standing on two legs, bobbing, swaying and waving through a routine of sixteen frames.
    static void dance(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                      const RigPalette& palette);

    // Path text of the speed lines behind a running `kind` (frames 0 and 2; none on the others).
    static std::vector<std::string> speedLines(core::Kind kind, int frame);
    // Length of a climbing limb at `angle` degrees hanging from `hipY`: a planted foot just reaches
    // the surface line, a lifted one stays short of it.
    static double climbLimbLength(double angle, double baseLength, double hipY, bool lifted);
};

} // namespace kobble::render
