#pragma once

#include "core/Kind.hpp"
#include "core/Mood.hpp"

namespace kobble::render {

class Painter;
struct RigPalette;

// The pet rigs: front-view bodies of every kind, the faces of the moods, and the cat's own pose
// drawings. Each operation issues a fixed list of painter calls in the 120 by 120 art space (x 60
// is every kind's centre line, y 108 the ground), in the palette's colours, on top of whatever the
// painter holds. Nothing is kept between calls; animation comes only from the frame passed in.
struct Rig {
    Rig() = delete;

    // The sitting pet of `kind`, front view: everything but the eyes and (except for the frog and
    // the turtle) the mouth.
    static void sitBody(core::Kind kind, const Painter& painter, const RigPalette& palette);

    // The cheeks and eyes of `mood`, drawn over the body.
    static void eyes(core::Mood mood, const Painter& painter, const RigPalette& palette);
    // The mouth of `mood`, moved down by the palette's mouthDy; nothing for kinds without a mouth.
    static void mouth(core::Mood mood, const Painter& painter, const RigPalette& palette);
    // Wide-open eyes and a small round mouth, in place of eyes and mouth.
    static void startledEyes(const Painter& painter, const RigPalette& palette);
    // Cheeks and closed eyes, no mouth, in place of eyes and mouth.
    static void closedEyes(const Painter& painter, const RigPalette& palette);

    // A cat's head and front paws peeking over an edge, always with the neutral face.
    static void catPeek(const Painter& painter, const RigPalette& palette);
    // A cat walking to the right in side view; `frame` is taken in a stride cycle of `frames`.
    static void catWalk(const Painter& painter, const RigPalette& palette, int frame, int frames);
    // A sitting cat clapping; paws together on even frames, apart on odd ones.
    static void catClap(const Painter& painter, const RigPalette& palette, int frame);
    // A cat held up by the scruff, swinging over a cycle of four frames, with the hand.
    static void catGrabbed(const Painter& painter, const RigPalette& palette, int frame);
    // The hand that holds a grabbed pet by the scruff, moved down by `offsetY`.
    static void hand(const Painter& painter, const RigPalette& palette, double offsetY);
    // A cat asleep in side view, breathing on odd frames, with the sleep letters.
    static void catSleep(const Painter& painter, const RigPalette& palette, int frame);
    // Three rising "z" letters over a sleeping pet.
    static void zzz(const Painter& painter, const RigPalette& palette, int frame);
};

} // namespace kobble::render
