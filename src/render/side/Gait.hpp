#pragma once

#include "render/look/RideStyle.hpp"
#include "render/side/ClimbFrame.hpp"
#include "render/side/RunStyle.hpp"
#include "render/side/Stride.hpp"

namespace kobble::render {

// The side-view gaits: the stride of each frame of running, walking and riding, and the frames of
// the climb. Frames may be any integer; they are taken within the six-frame cycle (negative
// counters wrap).
struct Gait {
    Gait() = delete;

    // Frames 0 to 3 are the running loop, 4 the braking pose and 5 the launch crouch.
    static Stride runStride(RunStyle style, int frame);
    static Stride walkStride(RunStyle style, int frame);
    static Stride rideStride(RideStyle ride, RunStyle style, int frame);
    static ClimbFrame climbFrame(ClimbStyle style, int frame);
};

} // namespace kobble::render
