/*
 * Builds a side-view head facing right by painting layers from back to front: the far ear or horn,
 * the head shape, then nose, mouth and near ear, then the eye and last the head clothes. Features
 * are placed in head-relative coordinates, so they grow and shrink with the head radius, while
 * stroke widths stay fixed. The frame matters only through its parity, which flicks the ears of
 * the bunny and the dog.
 */
#include "render/side/ProfileHead.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/Cycle.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"
#include "render/side/ProfileClothes.hpp"
#include "render/side/SidePaths.hpp"

namespace kobble::render {
namespace {

using core::Kind;
using sidepaths::HeadFrame;
using sidepaths::polygon;

// An ellipse of head-relative centre and radii, optionally turned by `turn` degrees about `pivot`.
void headEllipse(const Painter& p, const HeadFrame& h, Point centre, double rx, double ry, const EllipseStyle& look,
                 double turn = 0, Point pivot = {}) {
    // A copy, because the caller's style is const and the turn has to be added to it. Radii are
    // fractions of the head radius: 0.13 on a head of 16 gives 2.08.
    EllipseStyle style = look;
    if (turn != 0) {
        const Point about = h(pivot.x, pivot.y);
        style.transform = rigstrokes::turnAbout(turn, about.x, about.y);
    }
    const Point at = h(centre.x, centre.y);
    p.ellipse(at.x, at.y, rx * h.r, ry * h.r, style);
}

void headCircle(const Painter& p, const HeadFrame& h, Point centre, double r, const CircleStyle& look) {
    const Point at = h(centre.x, centre.y);
    p.circle(at.x, at.y, r * h.r, look);
}

void whiskers(const Painter& p, const HeadFrame& h, const RigPalette& c) {
    Path path;
    path.moveTo(h(0.7, 0.3));
    path.lineTo(h(1.45, 0.2));
    // Starts a separate line within the same path, so both whiskers are stroked in one call.
    path.moveTo(h(0.7, 0.42));
    path.lineTo(h(1.4, 0.55));
    rigstrokes::stroked(p, SVGRecorder::d(path), c.detail, 1.2);
}

void smallNose(const Painter& p, const HeadFrame& h, const RigPalette& c) {
    headEllipse(p, h, {1, 0.12}, 0.13, 0.1, {.fill = c.nose});
}

// A round ear with its inner ear, as the raccoon and the hamster have.
void roundEar(const Painter& p, const HeadFrame& h, const RigPalette& c) {
    headCircle(p, h, {-0.35, -0.82}, 0.34, {.fill = c.fur, .stroke = c.ink, .width = 2.4});
    headCircle(p, h, {-0.35, -0.82}, 0.17, {.fill = c.earIn});
}

void smallEar(const Painter& p, const HeadFrame& h, const RigPalette& c) {
    headCircle(p, h, {-0.35, -0.82}, 0.24, {.fill = c.fur, .stroke = c.ink, .width = 2.4});
}

// A pointed snout reaching to `tip` ahead of the face, with its round nose.
void snout(const Painter& p, const HeadFrame& h, const RigPalette& c, double tip, RGB fill, RGB noseFill) {
    // The two root points lie within the head, so the snout has to follow the head shape or be
    // partly hidden by it.
    rigstrokes::outlined(p, polygon({h(0.35, -0.15), h(tip, 0.32), h(0.3, 0.7)}), fill, c.ink, 2.4);
    headCircle(p, h, {tip - 0.05, 0.3}, 0.13, {.fill = noseFill});
}

void pointedEar(const Painter& p, const HeadFrame& h, const RigPalette& c, double tip, RGB inner) {
    rigstrokes::outlined(p, polygon({h(-0.45, -0.75), h(-0.15, -tip), h(0.35, -0.7)}), c.fur, c.ink, 2.6);
    // The inner tip stays 0.35 below the outer one. With tip 1.55 it peaks at 1.2, above its base
    // at about 0.8; a tip under about 1.15 would turn this triangle upside down.
    rigstrokes::filled(p, polygon({h(-0.3, -0.82), h(-0.15, -(tip - 0.35)), h(0.15, -0.78)}), inner);
}

void pandaMuzzle(const Painter& p, const HeadFrame& h, const RigPalette& c) {
    headEllipse(p, h, {0.78, 0.3}, 0.42, 0.34, {.fill = c.light, .stroke = c.ink, .width = 2});
    headEllipse(p, h, {1, 0.12}, 0.13, 0.1, {.fill = c.ink});
}

// The far ear or horn, drawn first so that the head covers its root.
void backFeatures(Kind kind, const HeadFrame& h, double flick, const Painter& p, const RigPalette& c) {
    switch (kind) {
    case Kind::cat:
    case Kind::fox: {
        const double tip = kind == Kind::cat ? 1.6 : 1.85;
        rigstrokes::outlined(p, polygon({h(-0.8, -0.5), h(-0.7, -tip), h(-0.05, -0.85)}), c.shade, c.ink, 2.6);
        break;
    }
    case Kind::bunny:
        // Even frames turn the ear by -54 degrees and odd ones by -44; a negative turn leans it
        // back.
        headEllipse(p, h, {-0.75, -1.15}, 0.34, 1.05, {.fill = c.shade, .stroke = c.ink, .width = 2.4}, flick - 48,
                    {-0.4, -0.4});
        break;
    case Kind::goat: {
        Path horn;
        horn.moveTo(h(-0.1, -0.85));
        horn.cubicTo(h(-0.5, -1.9), h(-1.6, -1.6), h(-1.5, -0.7));
        horn.cubicTo(h(-1.2, -1.2), h(-0.7, -1.2), h(-0.45, -0.55));
        horn.close();
        rigstrokes::outlined(p, SVGRecorder::d(horn), c.horn, c.ink, 2.4);
        break;
    }
    default:
        break;
    }
}

void headShape(Kind kind, const HeadFrame& h, const Painter& p, const RigPalette& c) {
    const EllipseStyle fur{.fill = c.fur, .stroke = c.ink, .width = 3};
    switch (kind) {
    case Kind::frog:
        headEllipse(p, h, {0.2, 0.2}, 1.15, 0.8, fur);
        break;
    case Kind::capybara: {
        // The box runs from 0.95 radii behind the centre to 1.55 ahead, so the nose, at 1.35,
        // still falls on it. On a head of radius 15 it measures 37.5 by 24.
        const Point corner = h(-0.95, -0.85);
        p.rect(corner.x, corner.y, 2.5 * h.r, 1.6 * h.r,
               {.rx = 0.75 * h.r, .fill = c.fur, .stroke = c.ink, .width = 3});
        break;
    }
    case Kind::goat:
        // The turn about the head centre dips the front of the long face.
        headEllipse(p, h, {0.35, 0.1}, 1.25, 0.85, fur, 14, {0, 0});
        break;
    case Kind::hedgehog:
        p.circle(h.at.x, h.at.y, h.r, {.fill = c.light, .stroke = c.ink, .width = 3});
        break;
    default:
        p.circle(h.at.x, h.at.y, h.r, {.fill = c.fur, .stroke = c.ink, .width = 3});
        break;
    }
}

void frontFeatures(Kind kind, const HeadFrame& h, double flick, const Painter& p, const RigPalette& c) {
    switch (kind) {
    case Kind::cat:
        smallNose(p, h, c);
        whiskers(p, h, c);
        pointedEar(p, h, c, 1.55, c.earIn);
        break;
    case Kind::fox:
        // The light underside has to go between the snout and its nose, which snout() draws in one
        // go, so the fox builds the same shape step by step.
        rigstrokes::outlined(p, polygon({h(0.35, -0.15), h(1.55, 0.32), h(0.3, 0.7)}), c.fur, c.ink, 2.4);
        rigstrokes::filled(p, polygon({h(0.32, 0.42), h(1.4, 0.36), h(0.3, 0.7)}), c.light);
        headCircle(p, h, {1.5, 0.3}, 0.13, {.fill = c.ink});
        pointedEar(p, h, c, 1.75, c.mask);
        break;
    case Kind::dog:
        headEllipse(p, h, {0.95, 0.28}, 0.55, 0.38, {.fill = c.light, .stroke = c.ink, .width = 2.4});
        headEllipse(p, h, {1.45, 0.12}, 0.18, 0.14, {.fill = c.ink});
        // The pivot is near the ear's upper end, so the ear hangs from there and its lower end
        // swings back by 22 degrees on even frames and 32 on odd ones.
        headEllipse(p, h, {-0.3, 0.05}, 0.36, 0.78, {.fill = c.shade, .stroke = c.ink, .width = 2.4}, flick + 28,
                    {-0.3, -0.6});
        break;
    case Kind::frog: {
        Path mouth;
        mouth.moveTo(h(-0.2, 0.45));
        mouth.quadTo(h(0.7, 0.75), h(1.3, 0.35));
        rigstrokes::stroked(p, SVGRecorder::d(mouth), c.ink, 2);
        // This bump shares its centre with the frog's eyePoint; move one without the other and the
        // eye slides off it.
        headCircle(p, h, {0, -0.75}, 0.42, {.fill = c.fur, .stroke = c.ink, .width = 2.6});
        break;
    }
    case Kind::capybara: {
        headEllipse(p, h, {1.35, -0.05}, 0.12, 0.18, {.fill = c.ink});
        Path mouth;
        mouth.moveTo(h(1, 0.42));
        mouth.quadTo(h(1.25, 0.5), h(1.45, 0.36));
        rigstrokes::stroked(p, SVGRecorder::d(mouth), c.ink, 1.6);
        smallEar(p, h, c);
        break;
    }
    case Kind::raccoon:
        snout(p, h, c, 1.55, c.light, c.ink);
        roundEar(p, h, c);
        break;
    case Kind::hamster:
        smallNose(p, h, c);
        whiskers(p, h, c);
        // Covers the root of the lower whisker, so it has to follow whiskers().
        headEllipse(p, h, {0.35, 0.45}, 0.4, 0.3, {.fill = c.light});
        roundEar(p, h, c);
        break;
    case Kind::bunny:
        smallNose(p, h, c);
        headEllipse(p, h, {-0.35, -1.25}, 0.36, 1.08, {.fill = c.fur, .stroke = c.ink, .width = 2.4}, flick - 38,
                    {-0.1, -0.5});
        // The same turn and pivot as the outer ear keep the inner one inside it as both flick.
        headEllipse(p, h, {-0.35, -1.2}, 0.17, 0.75, {.fill = c.earIn}, flick - 38, {-0.1, -0.5});
        break;
    case Kind::panda:
        pandaMuzzle(p, h, c);
        headCircle(p, h, {-0.35, -0.82}, 0.34, {.fill = c.mask, .stroke = c.ink, .width = 2.4});
        break;
    case Kind::mouse:
        snout(p, h, c, 1.35, c.light, c.nose);
        headCircle(p, h, {-0.35, -0.85}, 0.62, {.fill = c.fur, .stroke = c.ink, .width = 2.4});
        headCircle(p, h, {-0.33, -0.85}, 0.38, {.fill = c.earIn});
        break;
    case Kind::goat:
        headEllipse(p, h, {1.3, 0.45}, 0.45, 0.38, {.fill = c.light, .stroke = c.ink, .width = 2});
        headEllipse(p, h, {1.55, 0.35}, 0.1, 0.08, {.fill = c.ink});
        rigstrokes::outlined(p, polygon({h(0.9, 0.85), h(1, 1.45), h(1.25, 0.85)}), c.light, c.ink, 1.8);
        headEllipse(p, h, {-0.55, -0.15}, 0.6, 0.24, {.fill = c.fur, .stroke = c.ink, .width = 2.2}, 28,
                    {-0.2, -0.3});
        break;
    case Kind::hedgehog:
        snout(p, h, c, 1.5, c.light, c.ink);
        smallEar(p, h, c);
        break;
    case Kind::otter:
        pandaMuzzle(p, h, c);
        whiskers(p, h, c);
        smallEar(p, h, c);
        break;
    // A bird or the turtle gets no features here, just the round shape, eye and clothes that
    // head() adds.
    default:
        break;
    }
}

} // namespace

Point ProfileHead::eyePoint(Kind kind, Point at, double r) {
    const HeadFrame h{at, r};
    return kind == Kind::frog ? h(0, -0.75) : h(0.32, -0.18);
}

void ProfileHead::head(const PetLook& look, core::Mood mood, Point at, double r, int frame, const Painter& p,
                       const RigPalette& c) {
    const HeadFrame h{at, r};
    // An offset in degrees that each moving ear adds to its own resting angle, giving a swing of
    // 10 between frames.
    const double flick = cycleFrame(frame, 2) == 1 ? 4 : -6;
    const Kind kind = look.kind;
    backFeatures(kind, h, flick, p, c);
    headShape(kind, h, p, c);
    frontFeatures(kind, h, flick, p, c);
    const Point eye = eyePoint(kind, at, r);
    if (kind == Kind::raccoon || kind == Kind::panda) {
        // The patch has to go on before the eye, which it would otherwise hide. On a panda head of
        // radius 18 its radii are about 7.6 and 6.1, enough to show around an eye of at most 3.4
        // by 4.4.
        p.ellipse(eye.x, eye.y + 1, 0.42 * r, 0.34 * r,
                  {.fill = c.mask, .transform = rigstrokes::turnAbout(-12, eye.x, eye.y)});
    }
    const bool smallEye = kind == Kind::mouse || kind == Kind::hedgehog || kind == Kind::turtle;
    profileEye(mood, eye, smallEye ? 0.8 : 1, p, c);
    ProfileClothes::clothesHead(look, at, r, eye, p, c);
}

} // namespace kobble::render
