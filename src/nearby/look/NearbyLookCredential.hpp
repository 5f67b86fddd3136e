#pragma once

#include <cstdint>
#include <string>

namespace kobble::nearby {

// What a stranger shows in look-around to vouch for its session key: the maker's pass for its
// weekly look key, an expiry, and the weekly key's signature tying the session key to both.
struct NearbyLookCredential {
    // The look pass exactly as the service issued it.
    std::string pass;
    // Whole seconds since 1970.
    std::int64_t until = 0;
    // base64url without padding, 86 characters.
    std::string signature;

    bool operator==(const NearbyLookCredential&) const = default;
};

} // namespace kobble::nearby
