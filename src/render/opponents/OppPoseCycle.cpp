/*
 * Turns a pose, a kind and a frame number into the posture that the animal drawings read. The
 * constructor fixes the frame count and the gait scaled for the kind; at wraps the frame, derives
 * its place in the cycle and fills in a default OppMotion. Walk, run and stalk compute their feet
 * from the gait, while the other poses use fixed offsets or leave the feet under the hips. Nothing
 * changes after construction, so a frame gives the same posture each time.
 */
#include "render/opponents/OppPoseCycle.hpp"

#include "render/opponents/OppKindSize.hpp"
#include "render/pet/Cycle.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {
namespace {

// The feet of the gait poses, before the kind's gait factor.
constexpr OppGaitShape walkGait{10, 0.62, 5};
constexpr OppGaitShape runGait{20, 0.4, 9};
constexpr OppGaitShape stalkGait{6, 0.75, 4};

// Poses other than run and stalk get the walk gait, so strideUnits has a value for them too. The
// factor scales distances but not stance, which is a share of time: a trex runs with reach 20 *
// 0.95 = 19 and stance still 0.4.
OppGaitShape gaitOf(OppPose pose, double factor) {
    const OppGaitShape g = pose == OppPose::run ? runGait : pose == OppPose::stalk ? stalkGait : walkGait;
    return {g.reach * factor, g.stance, g.peak * factor};
}

// Far hind, far front, near hind, near front at their phases of the cycle.
std::array<OppFoot, 4> gaitFeet(std::array<double, 4> phases, const OppGaitShape& gait) {
    // Phases may pass 1, as in frame 7 of a walk, where 0.875 + 0.5 = 1.375; foot counts only the
    // fraction.
    std::array<OppFoot, 4> feet{};
    for (std::size_t i = 0; i < feet.size(); ++i)
        feet[i] = gait.foot(phases[i]);
    return feet;
}

std::array<OppFoot, 4> allFeet(OppFoot foot) {
    return {foot, foot, foot, foot};
}

} // namespace

OppPoseCycle::OppPoseCycle(OppPose pose, content::OppKind kind)
    : pose_(pose), frames_(frameCount(pose)), gait_(gaitOf(pose, oppKindSize(kind).gait)) {}

int OppPoseCycle::frameCount(OppPose pose) {
    switch (pose) {
    case OppPose::walk:
    case OppPose::run:
    case OppPose::stalk:
        return 8;
    case OppPose::tumble:
        return 4;
    case OppPose::roar:
    case OppPose::sit:
    case OppPose::windup:
    case OppPose::land:
    case OppPose::startled:
        return 2;
    case OppPose::sulk:
    case OppPose::skid:
    case OppPose::leapUp:
    case OppPose::leapDown:
        return 1;
    }
    // Reached only by a value outside the named poses; one frame keeps the division by frames_ in
    // at valid.
    return 1;
}

// A planted paw moves back by twice the reach relative to the body during the stance share of the
// cycle, so a whole cycle covers that distance divided by stance. With factor 1, a walk gives 20 /
// 0.62, about 32.3 units, and a run 40 / 0.4 = 100.
double OppPoseCycle::strideUnits() const {
    return 2 * gait_.reach / gait_.stance;
}

OppMotion OppPoseCycle::at(int frame) const {
    const int f = cycleFrame(frame, frames_);
    const bool first = f == 0;
    // Stops short of 1 (0 to 0.875 with 8 frames), so the last frame doesn't repeat the first when
    // the cycle loops.
    const double t = static_cast<double>(f) / frames_;
    // Runs 0.18 of a cycle behind s2, so the tail trails the body's bounce.
    const double s1 = std::sin(2 * std::numbers::pi * (t - 0.18));
    const double s2 = std::sin(2 * std::numbers::pi * t);

    OppMotion m;
    switch (pose_) {
    case OppPose::walk:
        // Diagonal pairs half a cycle apart.
        m.feet = gaitFeet({t + 0.5, t, t, t + 0.5}, gait_);
        // The absolute value lifts the body twice per cycle, once for each diagonal pair, with
        // peaks at frames 2 and 6; the run's bob uses the plain sine and rises once.
        m.bob = -1.8 * std::abs(s2);
        m.tail = 4 * s1;
        // True at frames 3 and 4 of the 8, where s1 is about 0.94 and 0.91, so the ear flicks once
        // per cycle.
        m.ear = s1 > 0.5 ? 1 : 0;
        m.eyes = OppEyes::angry;
        break;
    case OppPose::run:
        // Both hind feet together, the near front a little behind the far front: a gallop.
        m.feet = gaitFeet({t + 0.5, t, t + 0.5, t + 0.04}, gait_);
        m.bob = -5 * s2;
        m.crouch = 1.5;
        // The offset keeps the tip between -14 and 0, never below its rest height.
        m.tail = 7 * s1 - 7;
        m.ear = 3;
        m.wind = 1;
        m.jaw = 6;
        m.snort = true;
        m.lean = 5;
        m.stretch = 1.04;
        m.squash = 0.97;
        m.eyes = OppEyes::wild;
        break;
    case OppPose::roar:
        m.bob = first ? -1 : -3;
        m.tail = first ? -4 : -8;
        m.roar = true;
        m.roarWide = !first;
        m.jaw = first ? 8 : 13;
        m.eyes = OppEyes::angry;
        break;
    case OppPose::sit:
        m.tail = first ? 0 : 4;
        m.sit = true;
        m.eyes = first ? OppEyes::smug : OppEyes::angry;
        break;
    case OppPose::sulk:
        m.bob = 2;
        m.tail = 10;
        m.ear = 3;
        m.sulk = true;
        m.eyes = OppEyes::defeated;
        break;
    case OppPose::stalk:
        m.feet = gaitFeet({t + 0.5, t, t, t + 0.5}, gait_);
        m.bob = -0.6 * std::abs(s2);
        m.crouch = 9;
        m.headDrop = 8;
        m.tail = 12 + 3 * s1;
        m.ear = 3;
        m.lean = 3;
        m.stretch = 1.03;
        m.squash = 0.95;
        m.eyes = OppEyes::focused;
        break;
    case OppPose::skid:
        m.feet = {OppFoot{-2, 0}, OppFoot{15, 0}, OppFoot{-4, 0}, OppFoot{17, 0}};
        m.crouch = 4;
        m.tail = -10;
        m.ear = 4;
        m.wind = 0.6;
        m.jaw = 6;
        m.lean = -9;
        m.stretch = 0.97;
        m.eyes = OppEyes::wild;
        break;
    case OppPose::windup:
        m.feet = {OppFoot{-7, 0}, OppFoot{5, 0}, OppFoot{-8, 0}, OppFoot{6, 0}};
        m.bob = first ? 0 : 1.5;
        m.crouch = first ? 11 : 15;
        m.headDrop = 5;
        m.tail = first ? 8 : 11;
        m.ear = 3;
        m.lean = 5;
        m.stretch = 1.06;
        m.squash = 0.88;
        m.eyes = OppEyes::focused;
        break;
    case OppPose::leapUp:
        m.feet = {OppFoot{-17, 9}, OppFoot{17, 11}, OppFoot{-14, 7}, OppFoot{19, 9}};
        m.bob = -4;
        m.tail = -9;
        m.ear = 4;
        m.wind = 1;
        m.jaw = 8;
        m.lean = -11;
        m.stretch = 1.1;
        m.squash = 0.93;
        m.eyes = OppEyes::wild;
        break;
    case OppPose::leapDown:
        m.feet = {OppFoot{-9, 7}, OppFoot{15, 4}, OppFoot{-6, 5}, OppFoot{17, 3}};
        m.bob = -2;
        m.tail = -4;
        m.ear = 4;
        m.wind = 0.8;
        m.jaw = 6;
        m.lean = 10;
        m.stretch = 1.06;
        m.squash = 0.96;
        m.eyes = OppEyes::wild;
        break;
    case OppPose::land:
        m.feet = {OppFoot{-9, 0}, OppFoot{11, 0}, OppFoot{-7, 0}, OppFoot{13, 0}};
        m.crouch = first ? 8 : 4;
        m.tail = first ? 6 : -2;
        m.ear = 2;
        m.lean = 2;
        m.stretch = first ? 1.12 : 1.05;
        m.squash = first ? 0.84 : 0.93;
        m.eyes = OppEyes::angry;
        break;
    case OppPose::startled:
        m.feet = allFeet(first ? OppFoot{-3, 0} : OppFoot{-1, 0});
        m.bob = first ? 0 : -1;
        m.crouch = 3;
        m.tail = 10;
        m.ear = 5;
        m.lean = -7;
        m.stretch = 0.97;
        m.eyes = OppEyes::startled;
        break;
    case OppPose::tumble:
        m.feet = {OppFoot{-8, 8}, OppFoot{10, 8}, OppFoot{-6, 6}, OppFoot{12, 7}};
        m.crouch = 2;
        m.tail = 4;
        m.ear = 3;
        // Steps of 90 degrees give 20, 110, 200 and 290; four frames make a full turn, so the loop
        // closes without a jump. Another frame count would need another step.
        m.lean = 20 + 90 * f;
        m.stretch = 0.6;
        m.squash = 0.6;
        m.eyes = OppEyes::defeated;
        break;
    }
    return m;
}

} // namespace kobble::render
