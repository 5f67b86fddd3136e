#pragma once

#include "render/opponents/OppMotion.hpp"

namespace kobble::render {

class Painter;

// The fox in one posture, drawn through one painter: brush, body, legs and head.
class OppFox {
public:
    OppFox(const Painter& painter, const OppMotion& motion) : p_(painter), m_(motion) {}

    void draw() const;

private:
    void tail(double d, double t) const;
    void mouth(double o) const;
    void head(double o) const;

    const Painter& p_;
    const OppMotion& m_;
};

} // namespace kobble::render
