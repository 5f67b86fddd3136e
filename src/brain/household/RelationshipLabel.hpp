#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// One word for how one pet stands with another, from best to worst.
enum class RelationshipLabel { besties, friends, neutral, tension, beef };

// The label of an affinity in -100...100. A bound belongs to the label above it; the lower bounds
// are -29 and -59 so that -29 is still neutral. Not-a-number reads as beef.
RelationshipLabel label(double affinity);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::RelationshipLabel> {
    static constexpr std::array<std::string_view, 5> ids{"besties", "friends", "neutral", "tension", "beef"};
};
