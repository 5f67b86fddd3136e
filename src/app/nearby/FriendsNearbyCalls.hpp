#pragma once

#include "app/nearby/NearbyCalls.hpp"

#include <memory>

namespace kobble::app {

class FriendsCalls;

// LAN Mode's calls through the friends client's.
std::shared_ptr<NearbyCalls> friendsNearbyCalls(std::shared_ptr<FriendsCalls> calls);

} // namespace kobble::app
