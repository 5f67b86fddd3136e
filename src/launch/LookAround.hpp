#pragma once

#include "core/Ed25519.hpp"

#include <memory>
#include <optional>

namespace kobble::core {
class MainQueue;
}

namespace kobble::app {
class AppModel;
class FriendsCalls;
class LiveLook;
} // namespace kobble::app

namespace kobble {

// Look around over this computer's network, Avahi and the friends client, its passes checked
// against `passKey` (none: no run starts).
std::shared_ptr<app::LiveLook> makeLookAround(app::AppModel& model, core::MainQueue& main,
                                              std::shared_ptr<app::FriendsCalls> calls,
                                              std::optional<core::ed25519::PublicKey> passKey);

} // namespace kobble
