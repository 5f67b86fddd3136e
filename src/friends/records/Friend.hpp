#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/badges/HouseholdBadge.hpp"
#include "friends/records/CrossLabel.hpp"
#include "friends/records/HouseholdSummary.hpp"
#include "friends/records/Visit.hpp"
#include "protocol/records/WireRecords.hpp"

#include <optional>
#include <string>

namespace kobble::friends {

// What this client keeps on a friendship beside the service's record, and the badge it draws.
template <class Friendship>
struct FriendJudged {
    // Set on every friend once its identity is checked against the pinned one; true when it no
    // longer matches, and then `publicKey` is emptied.
    std::optional<bool> identityChanged;

    // The badge a view draws: the household's slot in `slots`, or its preferred one when it has
    // none there yet.
    HouseholdBadge badge(const BadgeSlots& slots) const {
        const auto& self = static_cast<const Friendship&>(*this);
        const auto found = slots.find(self.id);
        return {.slot = found != slots.end() ? found->second : HouseholdBadges::preferredSlot(self.id),
                .initial = badgeInitial()};
    }
    std::string badgeInitial() const {
        return HouseholdBadges::initial(static_cast<const Friendship&>(*this).displayName);
    }

    template <class Self>
    static constexpr auto keptFields() {
        return core::fields(core::field("identityChanged", &Self::identityChanged));
    }
};

// A friendship as this client holds it.
using Friend = protocol::records::FriendOf<FriendJudged>;

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::Friend);
