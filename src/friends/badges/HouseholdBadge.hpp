#pragma once

#include "core/codec/Record.hpp"
#include "friends/badges/HouseholdBadges.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kobble::friends {

// What a view draws for a friend household: a letter on the colour of its slot.
struct HouseholdBadge {
    std::int64_t slot = 0; // any number: the palette is taken round, -1 is the last swatch
    std::string initial;

    const HouseholdBadges::Swatch& color() const;
    std::string_view colorHex() const { return color().hex; }
    std::string_view inkHex() const { return color().inkHex; }
    std::string_view colorName() const { return color().name; }

    bool operator==(const HouseholdBadge&) const = default;
    template <class Self = HouseholdBadge>
    static constexpr auto fields() {
        return core::fields(core::field("slot", &Self::slot), core::field("initial", &Self::initial));
    }
};

} // namespace kobble::friends
