#pragma once

#include <memory>

namespace kobble::core {
class MainQueue;
}

namespace kobble::app {
class AppModel;
class FriendsCalls;
class LiveNearby;
class NearbyGlueSurroundings;
} // namespace kobble::app

namespace kobble {

// LAN Mode over this computer's network, Avahi and the friends client, reaching the rest of the
// household through `surroundings`.
std::shared_ptr<app::LiveNearby> makeLanMode(app::AppModel& model, core::MainQueue& main,
                                             std::shared_ptr<app::FriendsCalls> calls,
                                             std::shared_ptr<app::NearbyGlueSurroundings> surroundings);

} // namespace kobble
