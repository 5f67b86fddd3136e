#pragma once

#include "render/opponents/OppMotion.hpp"
#include "render/paint/RGB.hpp"

namespace kobble::render {

class Painter;

// The T. rex in one posture, drawn through one painter: tail, body, heavy legs, short arm and a
// head that turns to roar.
class OppTRex {
public:
    OppTRex(const Painter& painter, const OppMotion& motion) : p_(painter), m_(motion) {}

    void draw() const;

private:
    void bigLeg(double b, double hipX, const OppFoot& foot, RGB colour) const;
    void arm(double y0) const;
    void head(double b, RGB dark) const;

    const Painter& p_;
    const OppMotion& m_;
};

} // namespace kobble::render
