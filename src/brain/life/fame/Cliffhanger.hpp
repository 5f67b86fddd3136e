#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// An open thread about one pet that the next episode or a talk with that pet picks up.
struct Cliffhanger {
    enum class Issue { grudge, plan, letter, beef };

    core::Uuid pet;
    Issue issue = Issue::grudge;
    // The pet day it was set on.
    int day = 0;

    bool operator==(const Cliffhanger&) const = default;

    template <class Self = Cliffhanger>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("issue", &Self::issue),
                            core::field("day", &Self::day));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::Cliffhanger::Issue> {
    static constexpr std::array<std::string_view, 4> ids{"grudge", "plan", "letter", "beef"};
};

KOBBLE_CODEC(kobble::brain::Cliffhanger);
