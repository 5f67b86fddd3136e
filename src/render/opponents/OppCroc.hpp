#pragma once

#include "render/opponents/OppMotion.hpp"
#include "render/paint/RGB.hpp"

namespace kobble::render {

class Painter;

// The crocodile in one posture, drawn through one painter: a long low body on stubby legs and a
// snout that tips up to open.
class OppCroc {
public:
    OppCroc(const Painter& painter, const OppMotion& motion) : p_(painter), m_(motion) {}

    void draw() const;

private:
    void stubby(double b, double hipX, const OppFoot& foot, RGB colour) const;
    void head(double b) const;

    const Painter& p_;
    const OppMotion& m_;
};

} // namespace kobble::render
