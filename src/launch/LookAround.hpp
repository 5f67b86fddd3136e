#pragma once

#include <memory>

namespace kobble::core {
class MainQueue;
}

namespace kobble::app {
class AppModel;
class FriendsCalls;
class LiveLook;
class NearbyGlueSurroundings;
} // namespace kobble::app

namespace kobble {

// Look around over this computer's network, Avahi and the friends client, its passes checked
// against the pass key of `surroundings` (none: no run starts).
std::shared_ptr<app::LiveLook> makeLookAround(app::AppModel& model, core::MainQueue& main,
                                              std::shared_ptr<app::FriendsCalls> calls,
                                              std::shared_ptr<app::NearbyGlueSurroundings> surroundings);

} // namespace kobble
