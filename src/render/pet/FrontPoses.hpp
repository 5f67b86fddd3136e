#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"
#include "render/paint/Transform.hpp"

#include <optional>
#include <string>

namespace kobble::render {

class Painter;
struct RigPalette;

// The front-view poses that move the whole rig or add limbs and effects around it. Each draws the
// body, face and outfit under one transform; frames are taken within the pose's own cycle.
struct FrontPoses {
    FrontPoses() = delete;

    // Walking toward the viewer: the kind's own bob, sway, rock or hop, with the lifted foot.
    static void walk(const PetLook& look, core::Mood mood, int frame, int frames, const Painter& painter,
                     const RigPalette& palette);
    // The open box a pet hides in; `label` (already upper-cased) is written on its front, and the
    // head peeks over the rim when `peekEyes` is set. Only the parity of `frame` counts.
    static void box(const std::optional<std::string>& label, bool peekEyes, int frame, const Painter& painter,
                    const RigPalette& palette);

    // The label of the box of the pet called `name`: "{name}'s" in the application's language, in
    // capitals.
    static std::string boxLabel(const std::string& name);

    // Hanging by both arms from an edge above the head.
    static void hang(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                     const RigPalette& palette);
    // The stretched leap (frame 0) and the squashed crouch.
    static void jump(const PetLook& look, core::Mood mood, int frame, const Painter& painter,
                     const RigPalette& palette);
    // Losing balance at an edge, arms windmilling.
    static void teeter(const PetLook& look, int frame, const Painter& painter, const RigPalette& palette);
    // Spiral eyes and stars circling over the head.
    static void dizzy(const PetLook& look, int frame, const Painter& painter, const RigPalette& palette);
    // Path text of a five-pointed star of outer radius `r`, its first point straight above the centre.
    static std::string star(double x, double y, double r);

    // Squaring up to a rival: puffed, leaning, bristling, angry, fangs bared.
    static void standoff(const PetLook& look, int frame, const Painter& painter, const RigPalette& palette);
    // The bristling ruff along the back (with `spikes` tips) and the crest over the head.
    static void hackles(const Painter& painter, const RigPalette& palette, int spikes);
};

} // namespace kobble::render
