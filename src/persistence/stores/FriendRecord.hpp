#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::persistence {

// A friend household.
struct FriendRecord {
    std::string id;
    std::string displayName;
    // Stored and returned as it is; never parsed here.
    std::string summaryJSON;
    core::Date addedAt; // kept from the first save
    bool blocked = false;
    // What its invitation links carry of its identity key (`InviteFingerprint`); empty when none
    // was known.
    std::string fingerprint;

    bool operator==(const FriendRecord&) const = default;

    template <class Self = FriendRecord>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("displayName", &Self::displayName),
                            core::field("summaryJSON", &Self::summaryJSON), core::field("addedAt", &Self::addedAt),
                            core::field("blocked", &Self::blocked), core::field("fingerprint", &Self::fingerprint));
    }
};

} // namespace kobble::persistence

KOBBLE_CODEC(kobble::persistence::FriendRecord);
