#pragma once

#include "audio/reels/MomentReel.hpp"
#include "share/moment/MomentFormat.hpp"

#include <optional>
#include <vector>

// The virtual camera that follows a moment's cast: one view per video frame, computed once.
namespace kobble::share::MomentPath {

// The part of the stage a frame shows: its centre and width in stage points (y up); its height is
// the width over the format's aspect.
struct Camera {
    audio::ReelPoint center;
    double width = 600;

    bool operator==(const Camera&) const = default;
};

// Stage points to the frame's pixels (y down) under one camera.
struct Projection {
    double left = 0;
    double bottom = 0;
    double scale = 1;  // pixels per stage point
    double height = 0; // of the frame, in pixels

    Projection(const Camera& camera, QSize frame);
    double x(double stageX) const { return (stageX - left) * scale; }
    double y(double stageY) const { return height - (stageY - bottom) * scale; }
};

// What the camera must show at `time`: the feet-up boxes of the visible cast (of every visible
// pet when none of the cast shows); none when no pet shows or the reel has no frames.
std::optional<audio::ReelRect> focusBox(const audio::MomentReel& reel, double time);

// `count` cameras, frame n at n / 30 s, that keep the pets framed with the floor at the layout's
// floor share, glide rather than jump, and widen ahead of a spread so nobody leaves the frame.
std::vector<Camera> cameras(const audio::MomentReel& reel, const MomentLayout& layout, int count);

// A lag-free exponential smoothing over `seconds` at `fps`: a forward pass and a backward one.
std::vector<double> smooth(std::vector<double> values, double seconds, double fps);

// The camera moved and widened, at most twice, until it holds `box` with a margin around it.
Camera contain(const audio::ReelRect& box, Camera camera, double aspect);

} // namespace kobble::share::MomentPath
