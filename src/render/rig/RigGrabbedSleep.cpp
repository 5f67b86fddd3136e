/*
 * Draws the cat held up by its scruff and the cat asleep, each as one fixed picture that a frame
 * number moves slightly. Layers are painted back to front, so the order of the calls decides what
 * covers what. Parts that move together are drawn inside one withTransform block, while the hand
 * and the sleep letters are drawn after it and keep out of that movement. The frame counters wrap,
 * so a caller can pass a running number.
 */
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

#include <array>

namespace kobble::render {

using namespace rigstrokes;

namespace {

// A remainder in 0 ..< n, also for negative frames.
int cycle(int frame, int n) {
    // The first remainder can be negative, so n is added and the remainder taken again: frame -1
    // with n 4 gives -1, then 3, then 3. n must be above zero.
    return (frame % n + n) % n;
}

} // namespace

void Rig::catGrabbed(const Painter& p, const RigPalette& c, int frame) {
    // Degrees for four frames: upright, 3 clockwise, upright, 3 the other way. The wrapped index
    // keeps the lookup inside the array for negative frames too.
    static constexpr std::array<double, 4> swing{0, 3, 0, -3};
    const double angle = swing[static_cast<std::size_t>(cycle(frame, 4))];

    // The cat swings about the scruff, where the hand holds it; the hand stays still.
    p.withTransform(turnAbout(angle, 60, 10), [&] {
        // Tail, legs and arms come before the torso, whose fill hides their round upper ends.
        tube(p, "M60 98 C58 110 68 116 74 109", c.ink, 10, c.fur, 5);
        tube(p, "M53 96 L51 110 M67 96 L69 110", c.ink, 10, c.fur, 5);
        tube(p, "M48 62 L34 76 M72 62 L86 76", c.ink, 10, c.fur, 5);
        outlined(p, "M46 54 C43 72 46 90 52 100 L68 100 C74 90 77 72 74 54 Z", c.fur, c.ink, 3);
        ellipse(p, 60, 78, 9, 14, {c.belly});
        circles(p, 33, 87, 77, 4.5, {c.fur, c.ink, 2.5});
        outlined(p, "M40 32 L19 25 L35 19 Z", c.fur, c.ink, 3);
        outlined(p, "M80 32 L101 25 L85 19 Z", c.fur, c.ink, 3);
        ellipse(p, 60, 38, 25, 20, {c.fur, c.ink, 3});
        // Open arch: the fill closes it inside the head and hides the head's outline there.
        outlined(p, "M53 21 Q60 9 67 21", c.fur, c.ink, 3);
        circles(p, 51, 69, 37, 5.5, {c.white, c.ink, 2});
        circles(p, 51, 69, 37.5, 2, {c.pupil});
        ellipse(p, 60, 48.5, 3, 3.6, {c.mouth});
        filled(p, "M86 34 Q90 40 86 43 Q82 40 86 34 Z", c.sweat);
    });
    hand(p, c, 0);
}

void Rig::hand(const Painter& p, const RigPalette& c, double offsetY) {
    p.path("M50 10 V4 a3 3 0 0 1 6 0 V3 a3 3 0 0 1 6 0 V4 a3 3 0 0 1 6 0 V10 a6 6 0 0 1 -6 6 H56 a6 6 0 0 1 "
           "-6 -6 Z",
           {.fill = c.hand,
            .stroke = c.handInk,
            .width = 2,
            .join = LineJoin::round,
            .transform = Transform::translation(0, offsetY)});
}

void Rig::catSleep(const Painter& p, const RigPalette& c, int frame) {
    // Breathing: a 2 % stretch upwards from the floor line on odd frames.
    const double breath = frame % 2 != 0 ? 1.02 : 1.0;
    // The floor line y 106 is the fixed point of the stretch. On an odd frame the body's top edge,
    // 40 above it, moves from y 66 to 65.2, while the bottom stays put.
    p.withTransform(Transform::translation(0, 106).scaled(1, breath).translated(0, -106), [&] {
        p.rect(26, 66, 80, 40, {.rx = 20, .fill = c.fur, .stroke = c.ink, .width = 3});
        tube(p, "M104 92 C110 106 84 110 62 106", c.ink, 10, c.fur, 5);
        outlined(p, "M27 60 L28 40 L42 50 Z", c.fur, c.ink, 3);
        outlined(p, "M50 49 L62 39 L64 58 Z", c.fur, c.ink, 3);
        filled(p, "M31 54 L31.5 45 L38 50 Z", c.earIn);
        filled(p, "M54 50 L60 45 L60.5 54 Z", c.earIn);
        ellipse(p, 45, 70, 22, 18, {c.fur, c.ink, 3});
        ellipses(p, 33, 57, 76, 4, 2.4, {.fill = c.blush, .opacity = c.blushOp});
        stroked(p, "M35 70 Q38.5 73.5 42 70", c.detail, 2.4);
        stroked(p, "M48 70 Q51.5 73.5 55 70", c.detail, 2.4);
        filled(p, "M43.5 75 L46.5 75 L45 77 Z", c.nose);
    });
    zzz(p, c, frame);
}

void Rig::zzz(const Painter& p, const RigPalette& c, int frame) {
    // A fully transparent letter colour skips the text altogether.
    if (c.zz.a <= 0) return;
    struct Letter {
        double x;
        double y;
        double size;
    };
    static constexpr std::array<Letter, 3> letters{{{74, 50, 12}, {84, 38, 16}, {96, 24, 20}}};
    // The letters climb 0, 1.5 and 3 units and then drop back. With the two-frame breathing, the
    // whole sleep picture repeats after six frames.
    const double rise = cycle(frame, 3) * 1.5;
    for (const Letter& letter : letters)
        p.text("z", letter.x, letter.y - rise, letter.size, c.zz, true);
}

} // namespace kobble::render
