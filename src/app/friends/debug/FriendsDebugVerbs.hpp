#pragma once

#include "app/services/Service.hpp"
#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class Friends;
struct Doors;

// `kobble debug friends ...` drives and reads the household's friends as the friends views do:
// `join NAME`, `invite`, `accept [CODE]` (the waiting invitation's code when none is given),
// `confirm NAME`, `remove NAME`, `block NAME`, `report NAME REASON`, `leave` answer once the
// service has; `list` (a line per friend: status, a tab, the name), `pending`, `status` and `sync`
// (asks for one) answer at once. A friend is named by display name or id. The `visits` verbs
// come with them (VisitsDebugVerbs.hpp).
void addFriendsDebugVerbs(core::debug::DebugVerbs& verbs, const Doors& doors, const Service<Friends>& friends);

} // namespace kobble::app
