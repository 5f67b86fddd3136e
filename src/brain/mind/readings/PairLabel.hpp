#pragma once

#include "brain/household/RelationshipLabel.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::brain {

// How two present pets stand with each other, for the household view; `a` comes first in the
// household.
struct PairLabel {
    core::Uuid a;
    core::Uuid b;
    RelationshipLabel label = RelationshipLabel::neutral;
    bool crushAB = false;
    bool crushBA = false;
    std::optional<std::string> topic;

    // A crush across a feud.
    bool isComplicated() const {
        return (crushAB || crushBA) && (label == RelationshipLabel::tension || label == RelationshipLabel::beef);
    }

    bool operator==(const PairLabel&) const = default;
    template <class Self = PairLabel>
    static constexpr auto fields() {
        return core::fields(core::field("a", &Self::a), core::field("b", &Self::b), core::field("label", &Self::label),
                            core::field("crushAB", &Self::crushAB), core::field("crushBA", &Self::crushBA),
                            core::field("topic", &Self::topic));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::PairLabel);
