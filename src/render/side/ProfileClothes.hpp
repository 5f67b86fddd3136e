#pragma once

#include "core/Kind.hpp"
#include "render/look/PetLook.hpp"
#include "render/paint/Point.hpp"
#include "render/side/Profile.hpp"

namespace kobble::render {

class Painter;
struct RigPalette;

// The outfit in side view: each piece is one plain shape in its colour, chosen by its slot alone
// ("body", "neck", "head", "face"; other slots draw nothing), in stored order.
struct ProfileClothes {
    ProfileClothes() = delete;

    // The garment ellipse of "body" pieces and the chest band of "neck" pieces, on the body of
    // profile `f` centred at height `cy`.
    static void clothes(const PetLook& look, const Profile& f, double cy, const Painter& painter,
                        const RigPalette& palette);
    // A cap for "head" pieces, ink glasses on `eye` for "face" pieces and, for kinds whose neck hides
    // under the head, a collar under the chin for "neck" pieces; on the head at `at` of radius `r`.
    static void clothesHead(const PetLook& look, Point at, double r, Point eye, const Painter& painter,
                            const RigPalette& palette);
    // Frog, duck, penguin, owl, parrot and turtle: their collar sits under the head.
    static bool collarUnderHead(core::Kind kind);
};

} // namespace kobble::render
