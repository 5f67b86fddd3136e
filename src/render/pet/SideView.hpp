#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"

namespace kobble::render {

class Painter;
struct RigPalette;

// The side view of a pet and the poses drawn in it (walking, riding, running, climbing) and the
// dance. Not drawn yet: every operation draws nothing until the side-view art lands.
struct SideView {
    SideView() = delete;

    static void walk(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                     const RigPalette& palette);
    static void ride(const PetLook& look, RideStyle ride, core::Mood mood, int frame, const Painter& painter,
                     const RigPalette& palette);
    static void run(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                    const RigPalette& palette);
    static void climb(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                      const RigPalette& palette);
    static void dance(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                      const RigPalette& palette);
};

} // namespace kobble::render
