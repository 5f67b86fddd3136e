#pragma once

#include "app/services/household/LanMode.hpp"
#include "core/Ed25519.hpp"
#include "nearby/messages/NearbyMessage.hpp"

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// What the local-network service tells LAN Mode's glue, on the main thread.
class NearbyLanListener {
public:
    virtual ~NearbyLanListener();

    virtual void peersChanged(const std::vector<NearbyPeer>& peers) = 0;
    virtual void received(const NearbyPeer& from, const nearby::NearbyMessage& message) = 0;
    // The latest room joined, by its canonical code once its key is made; none when it could not be.
    virtual void roomJoined(const std::optional<std::string>& code) = 0;
    // The room's hour is over; it has been left.
    virtual void roomEnded() = 0;
};

// The local-network service as LAN Mode's glue uses it, in the model's records: keys are the raw
// identity key bytes held in a string. Dropping it stops it. Main thread only.
class NearbyLan {
public:
    enum class SendError { rateLimited, unreachable };

    virtual ~NearbyLan();

    // False when this network has no room for it (no daemon, no listener).
    [[nodiscard]] virtual bool start() = 0;
    virtual void stop() = 0;
    // Friend keys to the friends' household ids.
    virtual void setFriends(const std::map<std::string, std::string>& keys) = 0;
    virtual void setBlocked(const std::set<std::string>& keys) = 0;
    virtual void block(const std::string& key) = 0;
    // The room's canonical code, or none for a code that is no code.
    [[nodiscard]] virtual std::optional<std::string> joinRoom(std::string_view typed) = 0;
    virtual void leaveRoom() = 0;
    [[nodiscard]] virtual std::expected<void, SendError> send(const nearby::NearbyMessage& message,
                                                              const std::string& key) = 0;
    // Whether what was sent to the peer has not all reached it yet, as while the link is down.
    [[nodiscard]] virtual bool holdsUnsent(const std::string& key) const = 0;
};

// Makes the service for one run of LAN Mode under the household's identity, saying `hello` and
// telling `listener`, which outlives it; none when it cannot be made.
using NearbyLanMaker = std::function<std::unique_ptr<NearbyLan>(
    const core::ed25519::KeyPair& identity, nearby::NearbyMessage hello, NearbyLanListener& listener)>;

} // namespace kobble::app
