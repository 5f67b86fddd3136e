#pragma once

#include "content/household/OppKind.hpp"
#include "render/opponents/OppMotion.hpp"
#include "render/opponents/OppPose.hpp"

namespace kobble::render {

// One pose of one kind of wild visitor as a cycle of frames: how many there are, how far the body
// travels in one, and the posture of each. The kind's gait factor scales the feet of the gait
// poses.
class OppPoseCycle {
public:
    OppPoseCycle(OppPose pose, content::OppKind kind);

    // Frames in one cycle of `pose`; a frame counter is taken modulo this.
    static int frameCount(OppPose pose);

    int frames() const { return frames_; }
    // Art units the body travels in one full cycle of the feet, so planted paws don't slide.
    double strideUnits() const;
    // The posture of `frame` (any integer, wrapped into the cycle).
    OppMotion at(int frame) const;

private:
    OppPose pose_;
    int frames_;
    OppGaitShape gait_;
};

} // namespace kobble::render
