#pragma once

#include "core/codec/Record.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace kobble::friends {

// Which colour slot each friend household has: kept in the settings and handed back to
// `HouseholdBadges::resolve` when the friends change.
using BadgeSlots = std::map<std::string, std::int64_t>;

// The coloured one-letter badges friend households are shown with. A household keeps its colour
// once it has one, and up to ten households all have colours of their own.
struct HouseholdBadges {
    HouseholdBadges() = delete;

    struct Swatch {
        std::string_view hex;    // the fill, "#RRGGBB"
        std::string_view name;   // the colour's name
        std::string_view inkHex; // the letter drawn on the fill

        bool operator==(const Swatch&) const = default;
        template <class Self = Swatch>
        static constexpr auto fields() {
            return core::fields(core::field("hex", &Self::hex), core::field("name", &Self::name),
                                core::field("inkHex", &Self::inkHex));
        }
    };

    // A swatch's slot is its place here.
    static constexpr std::array<Swatch, 10> palette{{
        {"#E69F00", "orange", "#241F2B"},
        {"#0072B2", "blue", "#FFFFFF"},
        {"#CC79A7", "pink", "#241F2B"},
        {"#009E73", "green", "#FFFFFF"},
        {"#F0E442", "yellow", "#241F2B"},
        {"#7A55C7", "violet", "#FFFFFF"},
        {"#56B4E9", "sky", "#241F2B"},
        {"#D55E00", "red", "#FFFFFF"},
        {"#8C5A2B", "brown", "#FFFFFF"},
        {"#5B6770", "slate", "#FFFFFF"},
    }};

    // The slot a household gets when it is free: from the FNV-1a hash of its id; 7 for no id.
    static std::int64_t preferredSlot(std::string_view householdID);
    // The first letter or digit of the name, upper-cased (which may make it longer: "ß" gives
    // "SS"); "•" when it has none.
    static std::string initial(std::string_view displayName);
    // One slot for each distinct id: its stored slot when that is 0 to 9, else the first free one
    // from its preferred slot on, else the least shared one in that order.
    static BadgeSlots resolve(std::span<const std::string> householdIDs, const BadgeSlots& stored);
};

} // namespace kobble::friends
