#pragma once

#include "content/bundle/ContentFwd.hpp"

#include <memory>

namespace kobble::core {
class MainQueue;
}

namespace kobble::app {
class AppModel;
class FriendsCalls;
class LiveDeliveries;
class LiveNearby;
} // namespace kobble::app

namespace kobble {

// LAN Mode over this computer's network, Avahi and the friends client; deliveries handed over on
// the network go to `deliveries` while it is there.
std::shared_ptr<app::LiveNearby> makeLanMode(app::AppModel& model, core::MainQueue& main,
                                             std::shared_ptr<app::FriendsCalls> calls,
                                             std::shared_ptr<const content::ContentBundle> bundle,
                                             std::weak_ptr<app::LiveDeliveries> deliveries);

} // namespace kobble
