#pragma once

#include "app/doors/Doors.hpp"
#include "friends/records/Friend.hpp"

#include <vector>

namespace kobble::app {

class Friends;

// The friends whose cottages stand on the atlas: once the user has joined Friends under a display
// name, is online and old enough, the friends service's accepted friends by display name as the
// user's language sorts them, case not counting (equal names keep the service's order); otherwise
// none. They change with the service's list and with the settings.
std::vector<friends::Friend> atlasFriends(const Doors& doors, const Friends& service);

} // namespace kobble::app
