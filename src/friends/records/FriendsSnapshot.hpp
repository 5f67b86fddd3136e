#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/SameRecord.hpp"
#include "friends/records/Friend.hpp"
#include "friends/records/Visit.hpp"
#include "friends/records/WaitingDelivery.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::friends {

// A sync's answer: friends, visits and waiting deliveries at once.
struct FriendsSnapshot {
    std::vector<Friend> friends; // whatever their status
    std::vector<Visit> incoming; // guests here
    std::vector<Visit> outgoing; // this household's pets away
    std::vector<WaitingDelivery> deliveries;
    // The service's change marker for the friends state: compared, never parsed.
    std::optional<std::string> pulse;

    static std::vector<WaitingDelivery> noDeliveries() { return {}; }

    bool operator==(const FriendsSnapshot& other) const { return sameRecord(*this, other); }
    template <class Self = FriendsSnapshot>
    static constexpr auto fields() {
        return core::fields(core::field("friends", &Self::friends), core::field("incoming", &Self::incoming),
                            core::field("outgoing", &Self::outgoing),
                            core::field("deliveries", &Self::deliveries, &Self::noDeliveries),
                            core::field("pulse", &Self::pulse));
    }
};

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::FriendsSnapshot);
