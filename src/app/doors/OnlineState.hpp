#pragma once

#include "friends/records/Friend.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// Whether the network features may reach out, and the user's place in Friends. Each answers anew
// from the settings, the stored age and the friends service's identity and list, which change
// while the program runs.
class OnlineState {
public:
    virtual ~OnlineState();

    // The user lets the program use the network and the household can be written: every network
    // feature asks this before it sends.
    virtual bool online() const = 0;
    // The user joined Friends under a display name and the identity is still in the keyring.
    virtual bool joined() const = 0;
    // The household's Friends identity is still in the keyring.
    virtual bool identityPresent() const = 0;
    // Every friend and friend request of the friends service's last good sync, in its order.
    virtual std::vector<friends::Friend> friends() const = 0;
    // The user answered the age question and is old enough for the social features.
    virtual bool oldEnough() const = 0;
    // The domain of the program's web services; none in a build that has none.
    virtual std::optional<std::string> serviceDomain() const = 0;
};

} // namespace kobble::app
