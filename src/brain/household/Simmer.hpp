#pragma once

#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::brain {

// A lingering mood a pet keeps for a while after something upset it; it cools down evenly from
// `since` to `until`. At most one per pet.
struct Simmer {
    enum class Style { cross, sulk, apart };
    enum class Phase { hot, cooling, over };

    // Shares of the span still ahead.
    static constexpr double hotAbove = 0.5;
    static constexpr double coolingAbove = 0.2;
    static constexpr double avoidsAbove = 0.25;

    Style style = Style::cross;
    // The pet it is aimed at; none for a simmer aimed at nobody.
    std::optional<core::Uuid> toward;
    core::Date since;
    core::Date until;
    // How often the pet was comforted during it.
    int comforts = 0;

    // The share of the span still ahead at `at`, 0...1; 0 for an empty span.
    double heat(core::Date at) const;
    Phase phase(core::Date at) const;
    // A needs-space simmer in its first 80 %.
    bool isApart(core::Date at) const;
    // Aimed at `pet` and still warm enough to keep its pet away from it.
    bool keepsAway(const core::Uuid& pet, core::Date at) const;

    bool operator==(const Simmer&) const = default;
    template <class Self = Simmer>
    static constexpr auto fields() {
        return core::fields(core::field("style", &Self::style), core::field("toward", &Self::toward),
                            core::field("since", &Self::since), core::field("until", &Self::until),
                            core::field("comforts", &Self::comforts));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::Simmer::Style> {
    static constexpr std::array<std::string_view, 3> ids{"cross", "sulk", "apart"};
};

KOBBLE_CODEC(kobble::brain::Simmer);
