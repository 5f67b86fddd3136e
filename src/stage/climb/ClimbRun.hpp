#pragma once

#include "core/time/Date.hpp"
#include "stage/climb/ClimbStyle.hpp"
#include "stage/geometry/Surface.hpp"

#include <QPointF>
#include <functional>
#include <optional>
#include <variant>

namespace kobble::stage {

// A climb of one side of a window: where the wall is, where it starts and ends.
struct ClimbPlan {
    Surface upper;         // the window top
    Surface lower;         // what a pet at the foot of the wall stands on
    double windowSide = 0; // -1 left edge, +1 right edge
    double edgeX = 0;      // the climbing line
    double bottomY = 0;    // lowest height on the wall
    double topY = 0;       // height at which the pet pulls itself over the top
    double groundX = 0;    // standing x at the foot of the wall
    double topX = 0;       // standing x on the window top after climbing up
    bool dropsAtBottom = false; // too high to step off: a climb down ends with a jump; never climbed up

    bool operator==(const ClimbPlan&) const = default;
};

// What a climbing pet is doing now.
namespace climb_phase {
struct Ready { // crouching before the leap
    core::Date until;
};
struct Leap { // a jump from the ground onto the wall
    QPointF from, to;
    core::Date start;
    double duration = 0;
};
struct Onto { // moving from where it stands onto the wall
    QPointF from, to;
    core::Date start;
    double duration = 0;
};
struct Grip { // catching hold after the leap
    core::Date start;
    double fromY = 0;
};
struct Slip {
    core::Date start;
    double fromY = 0;
};
struct Slide { // a hurried way down
    core::Date start;
    double fromY = 0;
};
struct Mantle { // over the top of the window
    core::Date start;
};
struct PushOff { // a jump off the wall down to the lower surface
    QPointF from, to;
    core::Date start;
    double duration = 0;
};
struct StepOff {
    core::Date start;
    QPointF from;
};
struct Climb {}; // stride by stride
} // namespace climb_phase

using ClimbPhase = std::variant<climb_phase::Ready, climb_phase::Leap, climb_phase::Onto, climb_phase::Grip,
                                climb_phase::Slip, climb_phase::Slide, climb_phase::Mantle, climb_phase::PushOff,
                                climb_phase::StepOff, climb_phase::Climb>;

// Where a pet climbing on its way somewhere goes once it is off the wall: a plain record the climb
// keeps, so that a climb on the way costs no call wrapped around the caller's.
struct ClimbGoal {
    Surface to;
    double x = 0;
    std::optional<double> speed; // none: its calm speed
};

// One climb in progress; its pet owns it while it walks to the wall and while its mode is a wall
// climb.
struct ClimbRun {
    ClimbPlan plan;
    bool up = true;
    ClimbStyle style;
    bool headDown = false;
    bool sliding = false;
    bool runUp = false;   // up: it crouches at its run-up spot and leaps onto the wall
    bool hurried = false; // up: a short crouch
    ClimbPhase phase = climb_phase::Climb{};
    double y = 0; // height on the wall
    core::Date strideStart;
    double strideFrom = 0;
    int strides = 0;
    std::optional<ClimbGoal> goal; // none: it stays where it lands
    std::function<void()> then;    // once it lands and went on to the goal, or after the fall when it lets go
};

} // namespace kobble::stage
