/*
 * Draws one frame of the dance from the DanceFrame for that number. Two coordinate spaces meet
 * here: torso, face, clothes and arms are drawn under the body transform, while feet and motion
 * marks are placed directly in the art space. Points that link the two, the hips and the left paw,
 * are passed through the same transform first, so limbs stay attached however the body turns or
 * squashes.
 */
#include "render/pet/SideView.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/Dressing.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"
#include "render/side/DanceFrame.hpp"

#include <string>

namespace kobble::render {
namespace {

// Uses the recorder's number format, so coordinates built into path text are written like its own.
std::string xy(double x, double y) {
    return SVGRecorder::number(x) + " " + SVGRecorder::number(y);
}

// "M from Q control to" in the recorder's numbers.
std::string bend(Point from, Point control, Point to) {
    return "M" + xy(from.x, from.y) + " Q" + xy(control.x, control.y) + " " + xy(to.x, to.y);
}

// A leg from the hip down to the foot on the floor, bent sideways by the knee.
void danceLeg(Point hip, Point foot, double side, double knee, const Painter& p, const RigPalette& c) {
    // The control point sits sideways of the midpoint, and the curve reaches half that distance: a
    // knee of 5 moves the control by 8 and the middle of the leg by 4. With side -1 for the left
    // leg and 1 for the right, a positive knee bends both outwards.
    const Point control{side * knee * 1.6 + (hip.x + foot.x) / 2, (hip.y + foot.y) / 2};
    // The leg stops 3 above the foot's centre, and the foot drawn next covers its end.
    rigstrokes::tube(p, bend(hip, control, {foot.x, foot.y - 3}), c.ink, 11, c.fur, 6);
    p.ellipse(foot.x, foot.y, 7.5, 4.5, {.fill = c.fur, .stroke = c.ink, .width = 2.6});
}

void danceArm(Point shoulder, Point elbow, Point paw, const Painter& p, const RigPalette& c) {
    rigstrokes::tube(p, bend(shoulder, elbow, paw), c.ink, 10, c.fur, 5.5);
    p.circle(paw.x, paw.y, 4.6, {.fill = c.fur, .stroke = c.ink, .width = 2.2});
}

// The motion ticks, which stay upright whatever the body does.
void danceMarks(const DanceFrame& f, Point paw, const Painter& p, const RigPalette& c) {
    const auto mark = [&](const std::string& d, double width) {
        p.path(d, {.stroke = c.accent, .width = width, .cap = LineCap::round});
    };
    // paw has to be in the art space already, like the feet used for the taps below.
    if (f.has(DanceMarks::waveOut))
        mark("M" + xy(paw.x - 9, paw.y - 6) + " q-4 4 0 8 M" + xy(paw.x - 14, paw.y - 9) + " q-5 6 0 13", 2);
    if (f.has(DanceMarks::waveIn))
        mark("M" + xy(paw.x + 9, paw.y - 6) + " q4 4 0 8 M" + xy(paw.x + 14, paw.y - 9) + " q5 6 0 13", 2);
    if (f.has(DanceMarks::rays)) mark("M52 22 L48 16 M60 20 V13 M68 22 L72 16", 2.4);
    if (f.has(DanceMarks::tapLeft)) mark("M" + xy(f.leftFoot.x - 10, f.leftFoot.y - 2) + " q-4 -5 0 -10", 2);
    if (f.has(DanceMarks::tapRight)) mark("M" + xy(f.rightFoot.x + 10, f.rightFoot.y - 2) + " q4 -5 0 -10", 2);
}

} // namespace

void SideView::dance(const PetLook& look, core::Mood mood, int frame, const Painter& p, const RigPalette& c) {
    const DanceFrame f = DanceFrame::of(frame);
    // The rig's point (60, 121 + lift) lands on (60, 108); the body turns and squashes about it.
    const Transform body = Transform::translation(60, 108)
                               .scaled(2 - f.squash, f.squash)
                               .rotated(f.tilt)
                               .translated(-60, -(121 + f.lift));
    // The hips move with the body and the feet do not, so the legs change length. At lift 0, tilt
    // 0 and squash 1 this hip lands on (49, 93); a lift of 5 puts it at y 88. The legs come before
    // the body, which then covers their upper ends.
    danceLeg(body.apply({49, 106}), f.leftFoot, -1, f.knee, p, c);
    danceLeg(body.apply({71, 106}), f.rightFoot, 1, f.knee, p, c);
    // A mood other than neutral wins over the routine's own face.
    const core::Mood face = mood == core::Mood::neutral ? f.mood : mood;
    p.withTransform(body, [&] {
        Rig::sitBody(look.kind, p, c);
        Rig::eyes(face, p, c);
        Rig::mouth(face, p, c);
        Dressing::dressed(look, p, c);
        // The arms follow the clothes so that they lie over them.
        danceArm({41, 78}, f.leftElbow, f.leftPaw, p, c);
        danceArm({79, 78}, f.rightElbow, f.rightPaw, p, c);
        if (f.has(DanceMarks::eyeRings)) {
            for (const double x : {48.0, 72.0})
                p.circle(x, 46, 8.5, {.stroke = c.ink, .width = 2.2});
        }
        if (f.has(DanceMarks::eyeTicks)) rigstrokes::stroked(p, "M57 51 L55 48 M67 51 L69 48", c.ink, 1.4);
    });
    danceMarks(f, body.apply(f.leftPaw), p, c);
}

} // namespace kobble::render
