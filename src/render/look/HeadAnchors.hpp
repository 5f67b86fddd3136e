#pragma once

#include "core/Kind.hpp"

namespace kobble::render {

// Where a kind's head sits on the front-view rig, in art units: every worn piece above the body
// is placed from these four numbers, so one set of shapes fits all kinds.
struct HeadAnchors {
    double headTop = 0;   // y of the top of the head
    double eyes = 0;      // y of the eye line
    double neck = 0;      // y where the chin meets the body
    double headWidth = 0; // width of the head, centred on x 60

    // The row of `kind`. The cat's row is the reference head custom pieces are drawn for.
    static HeadAnchors of(core::Kind kind);

    friend constexpr bool operator==(const HeadAnchors&, const HeadAnchors&) = default;
};

} // namespace kobble::render
