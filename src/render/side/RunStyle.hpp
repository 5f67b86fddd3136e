#pragma once

#include "core/Kind.hpp"

namespace kobble::render {

// The gait family of a kind in side view.
enum class RunStyle { fourLegs, hop, bird, turtle };

constexpr RunStyle runStyle(core::Kind kind) {
    using core::Kind;
    switch (kind) {
    case Kind::frog:
    case Kind::bunny:
        return RunStyle::hop;
    case Kind::duck:
    case Kind::penguin:
    case Kind::owl:
    case Kind::parrot:
        return RunStyle::bird;
    case Kind::turtle:
        return RunStyle::turtle;
    default:
        return RunStyle::fourLegs;
    }
}

} // namespace kobble::render
