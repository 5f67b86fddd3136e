#pragma once

#include "app/services/household/FriendsOutcome.hpp"
#include "core/Ed25519.hpp"
#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

// What look around asks of the friends service's client; every `done` runs on the main thread.
class LookCalls {
public:
    struct Pass {
        std::string token;
        core::Date until;
    };
    // The service's problem code of a refusal; none for every other failure.
    struct PassRefused {
        std::optional<std::string> code;
    };

    virtual ~LookCalls();
    virtual void isRegistered(std::function<void(bool)> done) = 0;
    virtual void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) = 0;
    virtual void lookAroundPass(core::ed25519::PublicKey key,
                                std::function<void(std::expected<Pass, PassRefused>)> done) = 0;
    // A new invitation's code, or the failure titled "Not sent".
    virtual void createInvite(std::function<void(std::expected<std::string, FriendsOutcome>)> done) = 0;
    // Whether the report reached the service.
    virtual void reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                            std::string certificate, std::function<void(bool)> done) = 0;
};

class FriendsCalls;

// Look around's calls through the friends client's.
std::shared_ptr<LookCalls> friendsLookCalls(std::shared_ptr<FriendsCalls> calls);

} // namespace kobble::app
