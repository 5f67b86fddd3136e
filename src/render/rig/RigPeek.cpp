#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {

using namespace rigstrokes;

// The sitting cat's head with its neutral face, 23 units lower, and two paws on the edge. The
// face is fixed (no eye outline, tall pupils, always a mouth) so every cat peeks alike.
void Rig::catPeek(const Painter& p, const RigPalette& c) {
    outlined(p, "M33 63 L37 35 L56 50 Z", c.fur, c.ink, 3);
    outlined(p, "M87 63 L83 35 L64 50 Z", c.fur, c.ink, 3);
    filled(p, "M38.5 56 L40 42 L50 50 Z", c.earIn);
    filled(p, "M81.5 56 L80 42 L70 50 Z", c.earIn);
    ellipse(p, 60, 70, 30, 25, {c.fur, c.ink, 3});
    ellipses(p, 41, 79, 79, 5, 3, {.fill = c.blush, .opacity = c.blushOp});
    ellipses(p, 49, 71, 69, 4.6, 6, {c.eye});
    ellipses(p, 49, 71, 70, 1.7, 4.3, {c.pupil});
    circles(p, 50.6, 72.6, 66.4, 1.6, {c.shine});
    filled(p, "M57 77 L63 77 L60 80.5 Z", c.nose);
    stroked(p, "M54 82 Q57 85.5 60 82 Q63 85.5 66 82", c.detail, 2);
    stroked(p, "M38 77 L25 74 M38 81 L25 83 M82 77 L95 74 M82 81 L95 83", c.detail, 1.6);
    ellipses(p, 40, 80, 98, 10, 7, {c.fur, c.ink, 3});
    stroked(p, "M37 95 V100 M43 95 V100 M77 95 V100 M83 95 V100", c.ink, 1.6);
}

} // namespace kobble::render
