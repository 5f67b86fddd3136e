/*
 * Builds a friend's badge, looking up the slot by id on each call so that it follows the slots
 * passed in.
 */
#include "friends/records/Friend.hpp"

namespace kobble::friends {

HouseholdBadge Friend::badge(const BadgeSlots& slots) const {
    const auto found = slots.find(id);
    return {.slot = found != slots.end() ? found->second : HouseholdBadges::preferredSlot(id),
            .initial = badgeInitial()};
}

std::string Friend::badgeInitial() const {
    return HouseholdBadges::initial(displayName);
}

} // namespace kobble::friends
