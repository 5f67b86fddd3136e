#pragma once

#include "render/opponents/OppEyes.hpp"

#include <array>

namespace kobble::render {

// One paw's offset from straight under its hip, in art units.
struct OppFoot {
    double dx = 0;   // forward, toward the head
    double lift = 0; // above the ground line

    friend constexpr bool operator==(const OppFoot&, const OppFoot&) = default;
};

// The shape of one gait.
struct OppGaitShape {
    double reach = 0;  // half a paw's fore-and-aft travel
    double stance = 0; // fraction of the cycle the paw is planted
    double peak = 0;   // highest lift of a swinging paw

    // Where a paw is at `phase` of its cycle (any real; only the fraction counts).
    OppFoot foot(double phase) const;
};

// The posture of one pose and frame, which every animal drawing reads.
struct OppMotion {
    // Far hind, far front, near hind, near front.
    std::array<OppFoot, 4> feet{};
    double bob = 0;      // whole body, positive down
    double crouch = 0;   // body and hips, positive down
    double headDrop = 0; // the head only, positive down
    double tail = 0;     // tail tip, positive down
    double ear = 0;      // fold-back
    double wind = 0;     // how far the lion's mane streams back
    bool roar = false;
    bool roarWide = false;
    bool sulk = false;
    bool sit = false;
    double jaw = 0; // lower-jaw opening; the mouth shows above 1
    bool snort = false;
    double lean = 0;    // degrees; positive tips the head down
    double stretch = 1; // horizontal scale of the body
    double squash = 1;  // vertical scale of the body
    OppEyes eyes = OppEyes::angry;

    friend constexpr bool operator==(const OppMotion&, const OppMotion&) = default;
};

} // namespace kobble::render
