#pragma once

#include "core/Ed25519.hpp"

#include <expected>
#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

// What LAN Mode asks of the friends service's client; every `done` runs on the main thread.
class NearbyCalls {
public:
    // None when it worked, else the sentence that says why not.
    using Failure = std::function<void(std::optional<std::string>)>;

    virtual ~NearbyCalls();
    virtual void isRegistered(std::function<void(bool)> done) = 0;
    // The household's identity key, also its identity on the local network.
    virtual void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) = 0;
    // A new invitation's code, or the sentence that says why none was made.
    virtual void createInvite(std::function<void(std::expected<std::string, std::string>)> done) = 0;
    // Reports a LAN peer (raw key) in the context "friend" or "room".
    virtual void reportNearby(std::string key, std::string reason, std::string context, Failure done) = 0;
};

} // namespace kobble::app
