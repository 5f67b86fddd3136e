/*
 * Draws one frame of the six-frame run: effects first, then the pet over them. Frames 0 and 2 get
 * speed lines, 4 and 5 get dust, and 1 and 3 get neither. The effects and the pet use the same
 * wrapped frame and stride, so they stay in step.
 */
#include "render/pet/SideView.hpp"

#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/Cycle.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/side/Gait.hpp"
#include "render/side/Profile.hpp"
#include "render/side/ProfileView.hpp"

#include <string>
#include <vector>

namespace kobble::render {
namespace {

constexpr RGB dust = RGB::opaque(0xE7DCCB);

// The larger puff goes nearer the pet; both arguments are Points, so their order matters.
void dustPuffs(Point big, Point small, const Painter& p, const RigPalette& c) {
    p.circle(big.x, big.y, 5, {.fill = dust, .stroke = c.ink, .width = 1.4});
    p.circle(small.x, small.y, 3.5, {.fill = dust, .stroke = c.ink, .width = 1.2});
}

} // namespace

std::vector<std::string> SideView::speedLines(core::Kind kind, int frame) {
    const int k = cycleFrame(frame, 6);
    if (k != 0 && k != 2) return {};
    const Stride s = Gait::runStride(runStyle(kind), k);
    const Profile f = Profile::of(kind);
    // Three lines trailing the rump, the top one longest.
    const double x2 = f.cx - f.rx * s.stretch - 6;
    std::vector<std::string> lines;
    for (const int i : {0, 1, 2}) {
        // With x2 at 24 the lines start at 11, 13 and 15, giving lengths of 13, 11 and 9 from top
        // to bottom.
        const double x1 = x2 - 13 + 2 * i;
        const double y = f.cy + s.bob + 8 * (i - 1);
        lines.push_back("M" + SVGRecorder::number(x1) + " " + SVGRecorder::number(y) + " H" + SVGRecorder::number(x2));
    }
    return lines;
}

void SideView::run(const PetLook& look, core::Mood mood, int frame, const Painter& p, const RigPalette& c) {
    const int k = cycleFrame(frame, 6);
    const RunStyle style = runStyle(look.kind);
    const Stride s = Gait::runStride(style, k);
    const Profile f = Profile::of(look.kind);
    // This profile is unstretched, so the stretch is applied by hand to find the body's ends;
    // profilePet does its own stretching.
    const double rear = f.cx - f.rx * s.stretch;
    const double nose = f.cx + f.rx * s.stretch;
    for (const std::string& line : speedLines(look.kind, k))
        p.path(line, {.stroke = c.zz, .width = 2, .cap = LineCap::round});
    if (k == 4) {
        dustPuffs({nose + 6, 106}, {nose + 14, 103}, p, c); // braking kicks dust ahead
    } else if (k == 5) {
        dustPuffs({rear - 2, 106}, {rear - 11, 102}, p, c); // the launch leaves it behind
    }
    ProfileView::profilePet(look, mood, style, s, k, false, p, c);
}

} // namespace kobble::render
