/*
 * Draws a climbing pet lying along the surface line y 110, using the angles, lift, pitch and
 * stretch that Gait gives for the frame. Bird and turtle styles hand a reduced Stride to
 * ProfileBirds and return early. The other styles work out four limb lengths, draw the figure and
 * then put the head on top.
 */
#include "render/pet/SideView.hpp"

#include "render/paint/Painter.hpp"
#include "render/pet/Cycle.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/side/Gait.hpp"
#include "render/side/Profile.hpp"
#include "render/side/ProfileBirds.hpp"
#include "render/side/ProfileHead.hpp"
#include "render/side/ProfileView.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::render {

double SideView::climbLimbLength(double angle, double baseLength, double hipY, bool lifted) {
    // A planted foot just reaches the surface line; a limb held nearly level gets a fixed share.
    const double cosine = std::cos(angle * std::numbers::pi / 180);
    // The drop from hip to line divided by the cosine is the length needed, as a share of the base
    // length, which must be above zero. With hipY 90 and base 20, 30 degrees gives about 1.15,
    // while 60 degrees gives 2 and is cut to 1.2. Beyond about 78 degrees the quotient would grow
    // without bound or turn negative, hence the fixed share.
    double factor = cosine > 0.2 ? std::clamp((110 - hipY) / (cosine * baseLength), 0.5, 1.2) : 0.72;
    // Applied after the clamp, so a lifted limb can be as short as 0.42 of its base.
    if (lifted) factor *= 0.84;
    return factor * baseLength;
}

void SideView::climb(const PetLook& look, core::Mood mood, int frame, const Painter& p, const RigPalette& c) {
    const ClimbStyle style = climbStyle(look.kind);
    const ClimbFrame cf = Gait::climbFrame(style, frame);
    // The unstretched profile sets body height and leg length, so stretching does not change
    // those; hips and head use the stretched one.
    const Profile rest = Profile::of(look.kind);
    // The body's lower edge rests 3 above the surface line; `off` lifts it.
    const double cy = 107 - rest.ry - cf.off;
    const Profile f = rest.stretched(cf.stretch);

    if (style == ClimbStyle::bird) {
        const Stride s{0.6 * cf.front, 0.6 * cf.frontFar, 0, 0, cy - rest.cy, cf.pitch, cf.stretch, 0.9, 1.0};
        ProfileBirds::bird(look, mood, s, f, cy, frame, p, c);
        return;
    }
    if (style == ClimbStyle::turtle) {
        const Stride s{cf.front / 2, cf.frontFar / 2, cf.hind / 2, cf.hindFar / 2, cy - rest.cy, cf.pitch, 1, 1, 1};
        ProfileBirds::turtle(look, mood, s, f, cy, p, c);
        return;
    }

    const double hipY = f.hipY(cy);
    const double front = rest.legLength();
    const double hind = front * ProfileView::hindLengthFactor(look.kind);
    const ProfileView::Limbs limbs{
        cf.front,
        cf.frontFar,
        cf.hind,
        cf.hindFar,
        climbLimbLength(cf.front, front, hipY, cf.isLifted(Limb::nearFront)),
        climbLimbLength(cf.frontFar, front, hipY, cf.isLifted(Limb::farFront)),
        climbLimbLength(cf.hind, hind, hipY, cf.isLifted(Limb::nearHind)),
        climbLimbLength(cf.hindFar, hind, hipY, cf.isLifted(Limb::farHind)),
    };
    ProfileView::figure(look, f, cy, limbs, cf.pitch, frame, p, c);
    // The head stays level whatever the body's pitch.
    const Point head{f.cx + 0.84 * f.rx + f.headDX, cy - 0.6 * f.ry + f.headDY - 2};
    ProfileHead::head(look, mood, head, f.headR, frame, p, c);
}

} // namespace kobble::render
