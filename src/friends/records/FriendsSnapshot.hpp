#pragma once

#include "friends/records/Friend.hpp"
#include "friends/records/Visit.hpp"
#include "friends/records/WaitingDelivery.hpp"
#include "protocol/records/WireRecords.hpp"

namespace kobble::friends {

// A sync's answer, each friend in this client's view of it.
using FriendsSnapshot = protocol::records::FriendsSnapshotOf<Friend>;

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::FriendsSnapshot);
