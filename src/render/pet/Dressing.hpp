#pragma once

#include "render/look/PetLook.hpp"

#include <string_view>

namespace kobble::render {

class Painter;
struct RigPalette;

// Puts a look's outfit on the front-view pet. Poses draw the rig first and then dress it under the
// same transform, so the outfit follows the body.
struct Dressing {
    Dressing() = delete;

    // Draws every piece of the outfit, lower layers first: body garments, then neck, face, head
    // and hand pieces, then any other slot; pieces of one slot keep their given order.
    static void dressed(const PetLook& look, const Painter& painter, const RigPalette& palette);
    // The layer of a slot: "body" -1, "neck" 0, "face" 1, "head" 2, "hand" 3, anything else 4.
    static int order(std::string_view slot);
};

} // namespace kobble::render
