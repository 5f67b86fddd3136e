#pragma once

#include "content/household/OppKind.hpp"

namespace kobble::render {

// How big and how quick a kind of wild visitor is.
struct OppKindSize {
    // The canvas relative to a pet of the same point size.
    double scale;
    // Base travel speed, which the stage scales per scene.
    double speed;
    // Scales foot reach, lift and stride: heavy animals take shorter steps.
    double gait;
};

OppKindSize oppKindSize(content::OppKind kind);

} // namespace kobble::render
