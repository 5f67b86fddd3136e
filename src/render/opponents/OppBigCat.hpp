#pragma once

#include "render/opponents/OppMotion.hpp"
#include "render/paint/Point.hpp"
#include "render/paint/RGB.hpp"

#include <optional>

namespace kobble::render {

class Painter;

// The colours and pattern that make the big cat a lion or a tiger.
struct OppCatCoat {
    RGB fur;
    RGB belly;
    std::optional<RGB> mane;
    bool stripes;

    static OppCatCoat lion();
    static OppCatCoat tiger();
};

// A big cat of one coat in one posture, drawn through one painter: tail, body, legs and the head
// with its mane, ears, stripes and mouth.
class OppBigCat {
public:
    OppBigCat(const Painter& painter, const OppMotion& motion, const OppCatCoat& coat)
        : p_(painter), m_(motion), coat_(coat) {}

    void draw() const;

private:
    // Points of the head group, as offsets from the head centre.
    struct Head {
        Point centre;
        Point operator()(double dx, double dy) const { return {centre.x + dx, centre.y + dy}; }
    };

    void mane(const Head& at, RGB colour) const;
    void mouth(const Head& at) const;
    void head(const Head& at) const;

    const Painter& p_;
    const OppMotion& m_;
    OppCatCoat coat_;
};

} // namespace kobble::render
