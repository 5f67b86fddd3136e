#pragma once

#include "render/opponents/OppMotion.hpp"

namespace kobble::render {

class Painter;

// The bull in one posture, drawn through one painter: tail, humped body, hooves and the head it
// lowers to charge.
class OppBull {
public:
    OppBull(const Painter& painter, const OppMotion& motion) : p_(painter), m_(motion) {}

    void draw() const;

private:
    void breath(double o, bool wide) const;
    void head(double o) const;

    const Painter& p_;
    const OppMotion& m_;
};

} // namespace kobble::render
