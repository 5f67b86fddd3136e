#pragma once

namespace kobble::app {

// Whether the network features may reach out, and the user's place in Friends. Each answers anew
// from the settings, the stored age and the friends service's identity, which change while the
// program runs.
class OnlineState {
public:
    virtual ~OnlineState();

    // The user lets the program use the network and the household can be written: every network
    // feature asks this before it sends.
    virtual bool online() const = 0;
    // The user joined Friends under a display name and the identity is still in the keyring.
    virtual bool joined() const = 0;
    // The user answered the age question and is old enough for the social features.
    virtual bool oldEnough() const = 0;
};

} // namespace kobble::app
