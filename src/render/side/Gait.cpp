/*
 * Turns a frame counter into the stride a side-view pet holds in that frame. Running looks its
 * poses up in constants, while walking and riding compute most of theirs from the sine and cosine
 * of the frame's place in a six-frame cycle. The walk borrows run poses for the hop and turtle
 * styles, so a change to the run table changes those walks too. Nothing is kept between calls: the
 * same arguments give the same stride.
 */
#include "render/side/Gait.hpp"

#include "render/pet/Cycle.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace kobble::render {
namespace {

// Frames 0 to 4 of the run, one row per gait family in RunStyle order.
constexpr std::array<std::array<Stride, 5>, 4> runTable{{
    {{
        {-56, -42, 58, 44, -6, 0, 1.07, 1.0, 1.0},
        {6, -14, 26, 40, 0, 5, 1.0, 1.0, 0.86},
        {42, 30, -42, -28, -7, -2, 0.9, 0.78, 0.8},
        {-28, -40, 24, 12, 0, -5, 1.02, 0.92, 1.0},
        {-42, -32, -20, -12, 3, -10, 0.97, 1.0, 1.0},
    }},
    {{
        {-48, -40, 64, 58, -5, -14, 1.04, 1.0, 1.3},
        {-30, -24, 72, 66, -11, -4, 1.1, 1.0, 1.25},
        {8, 2, -14, -8, 0, 10, 1.0, 1.0, 0.8},
        {34, 28, -46, -40, 2, 0, 0.9, 0.85, 0.72},
        {-42, -32, -20, -12, 3, -10, 0.97, 1.0, 1.0},
    }},
    {{
        {-38, 34, 0, 0, -3, 0, 1, 1.0, 1},
        {6, -12, 0, 0, 0, 0, 1, 0.9, 1},
        {34, -38, 0, 0, -3, 0, 1, 1.0, 1},
        {-12, 6, 0, 0, 0, 0, 1, 0.9, 1},
        {-32, -22, 0, 0, 2, 0, 1, 1.0, 1},
    }},
    {{
        {-34, 30, 30, -30, -1, 0, 1, 1, 1},
        {0, 0, 0, 0, 0, 2, 1, 1, 1},
        {30, -34, -30, 30, -1, 0, 1, 1, 1},
        {0, 0, 0, 0, 0, -2, 1, 1, 1},
        {-42, -32, -20, -12, 3, -10, 0.97, 1, 1},
    }},
}};

constexpr Stride launchCrouch{20, 8, -6, 4, 6, 7, 0.94, 0.86, 0.74};
constexpr Stride birdCrouch{18, -8, 0, 0, 5, 0, 1.0, 0.8, 1.0};

// sin and cos of the phase of `frame` in the six-frame cycle.
struct Phase {
    int k;
    double s;
    double c;
};

// Wraps first, so that table lookups and the angle use the same k. The angle moves 60 degrees a
// frame: k = 1 gives s about 0.87 and c 0.5, k = 4 gives s about -0.87 and c -0.5.
Phase phaseOf(int frame) {
    const int k = cycleFrame(frame, 6);
    const double phi = 2 * std::numbers::pi * k / 6;
    return {k, std::sin(phi), std::cos(phi)};
}

} // namespace

Stride Gait::runStride(RunStyle style, int frame) {
    const int k = cycleFrame(frame, 6);
    // Must come before the lookup: a gait's row holds poses 0 to 4, so 5 would index past its end.
    if (k == 5) return style == RunStyle::bird ? birdCrouch : launchCrouch;
    return runTable[static_cast<std::size_t>(style)][static_cast<std::size_t>(k)];
}

Stride Gait::walkStride(RunStyle style, int frame) {
    const auto [k, s, c] = phaseOf(frame);
    switch (style) {
    // The first and fourth angles swing together, against the second and third. At frames 0 and 3
    // they pass zero and the reach is shortest, 0.93; in the other frames it is 0.965.
    case RunStyle::fourLegs: {
        const double reach = 1 - 0.07 * std::abs(c);
        return {24 * s, -24 * s, -24 * s, 24 * s, -1.4 * std::abs(c), 2 * c, 1, reach, reach};
    }
    case RunStyle::bird:
        return {28 * s, -28 * s, 0, 0, -1.6 * std::abs(c), 5 * s, 1, 1 - 0.06 * std::abs(c), 1};
    case RunStyle::turtle:
        // k % 4 keeps to the running loop and off the braking pose in row 4: frames 0 to 5 read
        // rows 0, 1, 2, 3, 0, 1.
        return runTable[static_cast<std::size_t>(RunStyle::turtle)][static_cast<std::size_t>(k % 4)];
    case RunStyle::hop: {
        // Crouch, hop through the run loop, hold its last frame.
        static constexpr std::array<int, 6> runFrames{5, 0, 1, 2, 3, 3};
        return runStride(RunStyle::hop, runFrames[static_cast<std::size_t>(k)]);
    }
    }
    return Stride::rest();
}

Stride Gait::rideStride(RideStyle ride, RunStyle style, int frame) {
    const auto [k, s, c] = phaseOf(frame);
    // Only the positive half of the wave pushes: the scooter's 26 * push + 6 is about 28.5 in
    // frames 1 and 2 and 6 in the rest.
    const double push = std::max(s, 0.0);
    Stride stride;
    switch (ride) {
    case RideStyle::bike:
        stride = {-70, -64, 26 * s - 4, -4 - 26 * s, 2, -16, 1, 0.95, 0.84 + 0.1 * c};
        break;
    case RideStyle::scooter:
        stride = {-52, -46, 26 * push + 6, 10, 0, 4, 1, 0.9, 0.95};
        break;
    case RideStyle::skateboard:
        stride = {3 * s - 16, -10, 16 - 3 * s, 10, 1, 3, 1.02, 0.9, 0.86};
        break;
    case RideStyle::motorbike:
        stride = {-68, -62, 20, 14, 3, -12, 1, 0.95, 0.75};
        break;
    case RideStyle::car:
        stride = {3 * s - 58, 3 * s - 52, 40, 34, 6, -42, 0.96, 0.9, 0.7};
        break;
    case RideStyle::pogo:
        stride = {-30, -24, 6, 2, 0, -18, 0.94 + 0.12 * std::abs(s), 0.85, 0.8};
        break;
    }
    // For the bird and turtle styles the second switch replaces just front and frontFar; the rest
    // of the ride's stride stays.
    if (style != RunStyle::bird && style != RunStyle::turtle) return stride;
    // Two-legged and short-legged riders hold on differently.
    switch (ride) {
    case RideStyle::car:
        stride.front = -34;
        stride.frontFar = -34;
        break;
    case RideStyle::scooter:
        stride.front = 22 * push + 6;
        stride.frontFar = 8;
        break;
    case RideStyle::bike:
        stride.front = 28 * s - 6;
        stride.frontFar = -6 - 28 * s;
        break;
    default:
        stride.front = -6;
        stride.frontFar = 6;
        break;
    }
    return stride;
}

} // namespace kobble::render
