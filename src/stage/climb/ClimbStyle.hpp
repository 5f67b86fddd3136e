#pragma once

#include "core/Kind.hpp"

#include <optional>

namespace kobble::stage {

// How a kind climbs the side of a window. Lengths are in body sizes.
struct ClimbStyle {
    enum class Descent { tailFirst, headFirst };

    double stride = 0; // height gained per stride
    double cycle = 0;  // seconds per stride, before tiring
    double burst = 0;  // share of a stride spent moving; the rest is the hold
    Descent descent = Descent::tailFirst;
    double leap = 0;    // leap onto the wall, in units of 0.6 body; 0: never leaps
    double slip = 0;    // chance of a slip after each stride
    double pushOff = 0; // jumps off this near the bottom on the way down; 0: climbs all the way
    bool bounds = false; // climbs in bounds rather than smooth, rocking strides

    bool operator==(const ClimbStyle&) const = default;

    // None for kinds that never climb.
    static std::optional<ClimbStyle> of(core::Kind kind);
};

} // namespace kobble::stage
