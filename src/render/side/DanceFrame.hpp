#pragma once

#include "core/Mood.hpp"
#include "render/paint/Point.hpp"

namespace kobble::render {

// The extra marks of a dance frame, as bit flags of DanceFrame::marks.
struct DanceMarks {
    static constexpr unsigned waveOut = 1;   // two motion ticks on the outer side of the left paw
    static constexpr unsigned waveIn = 2;    // two motion ticks on the inner side of the left paw
    static constexpr unsigned eyeRings = 4;  // an ink ring round each eye
    static constexpr unsigned rays = 8;      // three short rays above the head
    static constexpr unsigned tapLeft = 16;  // a tick beside the left foot
    static constexpr unsigned tapRight = 32; // a tick beside the right foot
    static constexpr unsigned eyeTicks = 64; // two short ink ticks at the inner corners of the eyes
};

// One frame of the dance. Arm points are in body coordinates (they move with the body); the feet
// are in the art space (they stay on the floor).
struct DanceFrame {
    double lift = 0;    // the rig point (60, 121 + lift) is placed at (60, 108)
    double tilt = 0;    // turn of the body in degrees
    double squash = 1;  // vertical scale of the body; the horizontal scale is 2 − squash
    Point leftElbow;    // control point of the arm from the shoulder (41, 78)
    Point leftPaw;
    Point rightElbow;   // control point of the arm from the shoulder (79, 78)
    Point rightPaw;
    Point leftFoot;     // foot of the leg from the hip (49, 106)
    Point rightFoot;    // foot of the leg from the hip (71, 106)
    double knee = 0;    // sideways bend of both legs
    core::Mood mood{};  // the face shown when the dancer is given the neutral mood
    unsigned marks = 0; // DanceMarks

    bool has(unsigned mark) const { return (marks & mark) != 0; }

    // Frame `frame` of the sixteen-frame routine (any integer; negative counters wrap).
    static DanceFrame of(int frame);

    friend bool operator==(const DanceFrame&, const DanceFrame&) = default;
};

} // namespace kobble::render
