/*
 * Picks a badge's swatch by wrapping its slot round the palette.
 */
#include "friends/badges/HouseholdBadge.hpp"

namespace kobble::friends {

const HouseholdBadges::Swatch& HouseholdBadge::color() const {
    const auto count = static_cast<std::int64_t>(HouseholdBadges::palette.size());
    // A C++ remainder keeps the sign: slot -13 gives -3, and adding 10 makes it 7.
    const auto index = ((slot % count) + count) % count;
    return HouseholdBadges::palette[static_cast<std::size_t>(index)];
}

} // namespace kobble::friends
