#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/SameRecord.hpp"
#include "friends/badges/HouseholdBadge.hpp"
#include "friends/records/CrossLabel.hpp"
#include "friends/records/HouseholdSummary.hpp"
#include "friends/records/Visit.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::friends {

// One friendship as the service reports it, identified by `id` (the friend household's).
struct Friend {
    enum class Status { pending, accepted, blocked };

    std::string id;
    std::string displayName;
    Status status = Status::pending;
    std::optional<HouseholdSummary> summary; // what the friend last published
    std::optional<std::string> publicKey;    // its Ed25519 identity key, base64 of 32 bytes
    // While pending: whether this household is the one to confirm.
    bool needsMyConfirmation = false;
    std::optional<Visit> visit; // one between the two households, when the service has one
    std::vector<CrossLabel> labels;
    // Set on every friend once its identity is checked against the pinned one; true when it no
    // longer matches, and then `publicKey` is emptied.
    std::optional<bool> identityChanged;

    // The badge a view draws: the household's slot in `slots`, or its preferred one when it has
    // none there yet.
    HouseholdBadge badge(const BadgeSlots& slots) const;
    std::string badgeInitial() const;

    bool operator==(const Friend& other) const { return sameRecord(*this, other); }
    template <class Self = Friend>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("displayName", &Self::displayName),
                            core::field("status", &Self::status), core::field("summary", &Self::summary),
                            core::field("publicKey", &Self::publicKey),
                            core::field("needsMyConfirmation", &Self::needsMyConfirmation),
                            core::field("visit", &Self::visit), core::field("labels", &Self::labels),
                            core::field("identityChanged", &Self::identityChanged));
    }
};

} // namespace kobble::friends

template <>
struct kobble::core::EnumIds<kobble::friends::Friend::Status> {
    static constexpr std::array<std::string_view, 3> ids{"pending", "accepted", "blocked"};
};

KOBBLE_CODEC(kobble::friends::Friend);
