/*
 * Draws the outfit in two passes over the same list, one for the body and one for the head, each
 * picking out the slots it knows. Pieces are painted in list order, so a later one covers an
 * earlier one where they overlap. The head pass needs the head's centre, radius and eye point, and
 * its callers run it after drawing the eye, so that glasses and caps lie on top.
 */
#include "render/side/ProfileClothes.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"
#include "render/side/SidePaths.hpp"

namespace kobble::render {
namespace {

using core::Kind;

// The crown closes flat at the brim's height, and the brim line then goes over that edge.
void sideCap(const sidepaths::HeadFrame& h, RGB colour, const Painter& p, const RigPalette& c) {
    Path crown;
    crown.moveTo(h(-0.75, -0.55));
    crown.cubicTo(h(-0.7, -1.35), h(0.6, -1.35), h(0.7, -0.55));
    crown.close();
    rigstrokes::outlined(p, SVGRecorder::d(crown), colour, c.ink, 2.4);
    // The brim reaches further forward than back, a peak over the face.
    Path brim;
    brim.moveTo(h(-0.85, -0.55));
    brim.lineTo(h(1.05, -0.55));
    rigstrokes::stroked(p, SVGRecorder::d(brim), c.ink, 2.4);
}

void sideGlasses(Point at, double r, Point eye, const Painter& p, const RigPalette& c) {
    p.circle(eye.x, eye.y, 5.2, {.stroke = c.ink, .width = 1.8});
    Path arm;
    // Starts 5 behind the eye, just inside the ring of radius 5.2, so that arm and ring join
    // without a gap.
    arm.moveTo({eye.x - 5, eye.y});
    arm.lineTo({at.x - 0.6 * r, eye.y - 1});
    rigstrokes::stroked(p, SVGRecorder::d(arm), c.ink, 1.6);
}

} // namespace

bool ProfileClothes::collarUnderHead(Kind kind) {
    switch (kind) {
    case Kind::frog:
    case Kind::duck:
    case Kind::penguin:
    case Kind::owl:
    case Kind::parrot:
    case Kind::turtle:
        return true;
    default:
        return false;
    }
}

void ProfileClothes::clothes(const PetLook& look, const Profile& f, double cy, const Painter& p,
                             const RigPalette& c) {
    for (const OutfitPiece& piece : look.outfit) {
        const RGB colour = RGB::fromHex(piece.color);
        if (piece.slot == "body") {
            // Sits a little toward the chest: with rx 32 its centre is 3.84 ahead of the body's
            // and it reaches 19.84 to either side.
            p.ellipse(f.cx + 0.12 * f.rx, cy - 1, 0.62 * f.rx, 0.97 * f.ry,
                      {.fill = colour, .stroke = c.ink, .width = 2.4});
        } else if (piece.slot == "neck") {
            // Does not ask collarUnderHead, so a kind with its collar under the head gets this
            // band as well as the collar from clothesHead.
            const double x = f.cx + 0.78 * f.rx;
            p.ellipse(x, cy - 0.25 * f.ry, 4.5, 0.78 * f.ry,
                      {.fill = colour, .stroke = c.ink, .width = 2, .transform = rigstrokes::turnAbout(-14, x, cy)});
        }
    }
}

void ProfileClothes::clothesHead(const PetLook& look, Point at, double r, Point eye, const Painter& p,
                                 const RigPalette& c) {
    const sidepaths::HeadFrame h{at, r};
    for (const OutfitPiece& piece : look.outfit) {
        if (piece.slot == "head") {
            sideCap(h, RGB::fromHex(piece.color), p, c);
        } else if (piece.slot == "face") {
            sideGlasses(at, r, eye, p, c);
        } else if (piece.slot == "neck" && collarUnderHead(look.kind)) {
            const double y = at.y + 0.82 * r;
            p.ellipse(at.x - 0.15 * r, y, 0.7 * r, 4.2,
                      {.fill = RGB::fromHex(piece.color),
                       .stroke = c.ink,
                       .width = 2,
                       .transform = rigstrokes::turnAbout(-8, at.x, y)});
        }
    }
}

} // namespace kobble::render
