/*
 * Records one grievance as a kind and a time, with a text id for each kind and a codec that this
 * folder's Codecs.cpp defines.
 */
#pragma once

#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// What a pet can hold against the user.
enum class AffrontKind { otherSide, sprayed, ignored, thrown };

struct Affront {
    AffrontKind kind = AffrontKind::otherSide;
    core::Date at; // when it happened

    bool operator==(const Affront&) const = default;
    template <class Self = Affront>
    static constexpr auto fields() {
        return core::fields(core::field("kind", &Self::kind), core::field("at", &Self::at));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::AffrontKind> {
    // Same order as the enumerators: sprayed has the value 1 and ids[1] is "sprayed", so a new
    // kind takes the same position in both lists.
    static constexpr std::array<std::string_view, 4> ids{"otherSide", "sprayed", "ignored", "thrown"};
};

KOBBLE_CODEC(kobble::brain::Affront);
