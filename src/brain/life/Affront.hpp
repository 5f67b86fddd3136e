/*
 * Records one grievance against the user as a kind and a time, and gives each kind a text id.
 */
#pragma once

#include "core/Date.hpp"
#include "core/EnumIds.hpp"
#include "core/Record.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// What a pet can hold against the user.
enum class AffrontKind { otherSide, sprayed, ignored, thrown };

struct Affront {
    AffrontKind kind = AffrontKind::otherSide;
    core::Date at; // when it happened

    bool operator==(const Affront&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("kind", &Affront::kind), core::field("at", &Affront::at));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::AffrontKind> {
    // The texts stand in the enumerators' order, one for each, so a new kind needs its text at the
    // matching place.
    static constexpr std::array<std::string_view, 4> ids{"otherSide", "sprayed", "ignored", "thrown"};
};
