#pragma once

#include "app/services/Service.hpp"
#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class Friends;
struct Doors;

// `kobble debug visits ...` drives and reads visits as the Visits app and the guests' menus do:
// `send PET FRIEND` and `home PET` (a guest on the desktop) answer once the service has; `list`
// (a line per visit: in or out, the pet, the other household, "ended" when it is), `guests` (a
// line per guest on the desktop: the pet, its household, "leaving" once its goodbye began), `pet
// [NAME]` (where the pet is, then what it last remembers; alone, of the first pet at home or out)
// and `link` (the live link, and how often the service is polled) answer at once.
void addVisitsDebugVerbs(core::debug::DebugVerbs& verbs, const Doors& doors, const Service<Friends>& friends);

} // namespace kobble::app
