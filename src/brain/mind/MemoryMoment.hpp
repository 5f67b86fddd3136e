#pragma once

#include "brain/household/RelationshipLabel.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string_view>

namespace kobble::brain {

namespace moment {

// The pet, hurt by a recent grudge against the user, turned away when petted; `other` is another
// pet of that grudge.
struct ColdShoulder {
    static constexpr std::string_view tag = "coldShoulder";
    core::Uuid pet;
    std::optional<core::Uuid> other;
    bool operator==(const ColdShoulder&) const = default;
    template <class Self = ColdShoulder>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("other", &Self::other));
    }
};

// The pet is jealous of the user's favourite; the counts are today's pets of each.
struct Jealous {
    static constexpr std::string_view tag = "jealous";
    core::Uuid pet;
    core::Uuid favorite;
    int petCount = 0;
    int favoriteCount = 0;
    bool operator==(const Jealous&) const = default;
    template <class Self = Jealous>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("favorite", &Self::favorite),
                            core::field("petCount", &Self::petCount),
                            core::field("favoriteCount", &Self::favoriteCount));
    }
};

// The peacemaker broke up a fight between a and b; their pair label before and after.
struct Peacemaker {
    static constexpr std::string_view tag = "peacemaker";
    core::Uuid peacemaker;
    core::Uuid a;
    core::Uuid b;
    RelationshipLabel before = RelationshipLabel::neutral;
    RelationshipLabel after = RelationshipLabel::neutral;
    bool operator==(const Peacemaker&) const = default;
    template <class Self = Peacemaker>
    static constexpr auto fields() {
        return core::fields(core::field("peacemaker", &Self::peacemaker), core::field("a", &Self::a),
                            core::field("b", &Self::b), core::field("before", &Self::before),
                            core::field("after", &Self::after));
    }
};

} // namespace moment

// A prompt on which the user decides; answered with the input `memoryMomentChoice`.
struct MemoryMoment : core::Tagged<moment::ColdShoulder, moment::Jealous, moment::Peacemaker> {
    using Tagged::Tagged;
    KOBBLE_OUTLINED_VARIANT(MemoryMoment);
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::MemoryMoment);
