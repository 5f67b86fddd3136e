#pragma once

#include "nearby/look/NearbyLookCredential.hpp"
#include "nearby/messages/NearbyPet.hpp"

#include <string>

namespace kobble::nearby {

// What look-around shows strangers of this computer.
struct NearbyLookProfile {
    // This computer's current look credential.
    NearbyLookCredential credential;
    // The pet look shown to strangers.
    NearbyLook look;
    // The nickname revealed after mutual waves.
    std::string nick;

    bool operator==(const NearbyLookProfile&) const = default;
};

} // namespace kobble::nearby
