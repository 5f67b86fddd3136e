/*
 * Assembles a pet's side view for one stride and tells where its head rests. profilePet stretches
 * the profile and bobs the centre, then either hands the whole pet to the bird or turtle painter,
 * or draws the body through figure and the head on top. The body's turn and the head's turn share
 * one pivot, the stretched profile's cx and the bobbed cy, which keeps a rider's head in place on
 * its body.
 */
#include "render/side/ProfileView.hpp"

#include "render/paint/Painter.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"
#include "render/side/ProfileBirds.hpp"
#include "render/side/ProfileBody.hpp"
#include "render/side/ProfileClothes.hpp"
#include "render/side/ProfileHead.hpp"
#include "render/side/Profile.hpp"

#include <optional>

namespace kobble::render {
namespace {

using core::Kind;

// Fill of the near and far legs, and the tip band of dark paws, socks and hooves.
struct LegColours {
    RGB near;
    RGB far;
    std::optional<RGB> tip;
};

// The far legs are normally the palette's shade; kinds whose legs are not fur-coloured mix their
// own darker tone instead. An empty tip means no band.
LegColours legColours(Kind kind, const RigPalette& c) {
    LegColours legs{c.fur, c.shade, std::nullopt};
    if (kind == Kind::hedgehog) legs = {c.light, c.light.mixed(0, 0.15), std::nullopt};
    if (kind == Kind::panda) legs = {c.mask, c.mask.mixed(0, 0.25), std::nullopt};
    if (kind == Kind::raccoon || kind == Kind::fox || kind == Kind::goat) legs.tip = c.mask;
    return legs;
}

} // namespace

// figure applies the width factor itself but takes lengths as given, so its caller has to multiply
// this one in, as profilePet does.
double ProfileView::hindLengthFactor(Kind kind) {
    return kind == Kind::frog ? 1.35 : kind == Kind::bunny ? 1.15 : 1;
}

double ProfileView::hindWidthFactor(Kind kind) {
    return kind == Kind::frog || kind == Kind::bunny ? 1.25 : 1;
}

void ProfileView::figure(const PetLook& look, const Profile& f, double cy, const Limbs& limbs, double pitch,
                         int frame, const Painter& p, const RigPalette& c) {
    const Kind kind = look.kind;
    const LegColours legs = legColours(kind, c);
    const double hipY = f.hipY(cy);
    // legX is a share of the half-length, so the legs spread as the body stretches: with legX 0.6,
    // an rx of 30 puts them 18 from the centre and an rx of 33 puts them 19.8.
    const double frontX = f.cx + f.legX * f.rx;
    const double hindX = f.cx - f.legX * f.rx;
    const double hindW = f.legW * hindWidthFactor(kind);
    p.withTransform(rigstrokes::turnAbout(pitch, f.cx, cy), [&] {
        // The far legs stand a little toward the head, which gives the view its depth.
        ProfileBody::leg({frontX + 4, hipY}, limbs.frontFar, limbs.frontFarLength, f.legW, legs.far, legs.tip, p, c);
        ProfileBody::leg({hindX + 4, hipY}, limbs.hindFar, limbs.hindFarLength, hindW, legs.far, legs.tip, p, c);
        // The root sits 3 units inside the rump, where the body drawn later covers it.
        ProfileBody::tail(kind, {f.cx - f.rx + 3, cy - 0.25 * f.ry}, frame, p, c);
        ProfileBody::leg({frontX, hipY}, limbs.front, limbs.frontLength, f.legW, legs.near, legs.tip, p, c);
        ProfileBody::leg({hindX, hipY}, limbs.hind, limbs.hindLength, hindW, legs.near, legs.tip, p, c);
        ProfileBody::body(kind, f, cy, p, c);
        ProfileClothes::clothes(look, f, cy, p, c);
    });
}

void ProfileView::profilePet(const PetLook& look, core::Mood mood, RunStyle style, const Stride& s, int frame,
                             bool headFollowsBody, const Painter& p, const RigPalette& c) {
    const Kind kind = look.kind;
    const Profile rest = Profile::of(kind);
    const Profile f = rest.stretched(s.stretch);
    const double cy = rest.cy + s.bob;
    const Transform tilt = rigstrokes::turnAbout(s.pitch, f.cx, cy);

    if (style == RunStyle::bird || style == RunStyle::turtle) {
        // Without headFollowsBody no tilt is applied here, so the turtle, which ignores the
        // stride's pitch, stays level.
        p.withTransform(headFollowsBody ? std::optional(tilt) : std::nullopt, [&] {
            style == RunStyle::bird ? ProfileBirds::bird(look, mood, s, f, cy, frame, p, c)
                                    : ProfileBirds::turtle(look, mood, s, f, cy, p, c);
        });
        return;
    }

    // The legs keep their resting length while the body bobs, so a lifted body leaves the ground.
    const double front = rest.legLength() * s.frontReach;
    // A resting length of 20 and a hindReach of 1 give the frog 27 and the bunny 23.
    const double hind = rest.legLength() * hindLengthFactor(kind) * s.hindReach;
    // The order is four angles, then four lengths, near before far in each pair; all are doubles,
    // so a swap would compile unnoticed.
    figure(look, f, cy, {s.front, s.frontFar, s.hind, s.hindFar, front, front, hind, hind}, s.pitch, frame, p, c);

    const double hx = f.cx + 0.82 * f.rx + f.headDX;
    const double hy = cy - 0.55 * f.ry + f.headDY;
    // Drawn after the body's turn: a rider's head turns with the body about its centre; otherwise
    // it stays upright and sinks as the body tips forward.
    const Point head = headFollowsBody ? tilt.apply({hx, hy}) : Point{hx, hy + 0.4 * s.pitch};
    // An upright head at pitch 10 has sunk by 4 units; a negative pitch raises it.
    ProfileHead::head(look, mood, head, f.headR, frame, p, c);
}

// These are the drawing positions without stretch, bob or pitch, so a change to the head offsets
// in profilePet or the turtle painter has to be repeated here.
ProfileView::Head ProfileView::restingHead(Kind kind) {
    const Profile f = Profile::of(kind);
    switch (runStyle(kind)) {
    case RunStyle::bird:
        return {{f.cx + 0.75 * f.rx + 4, f.cy - 0.95 * f.ry}, f.headR};
    case RunStyle::turtle:
        return {{f.cx + f.rx + f.headDX, f.cy - 2 + f.headDY}, f.headR};
    default:
        return {{f.cx + 0.82 * f.rx + f.headDX, f.cy - 0.55 * f.ry + f.headDY}, f.headR};
    }
}

} // namespace kobble::render
