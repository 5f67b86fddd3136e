#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kobble::friends {

// The short mark of a household's identity key that its invitation links carry, so that the
// invited side can tell the key the service later hands it is the one the inviter meant.
struct InviteFingerprint {
    InviteFingerprint() = delete;

    static constexpr std::size_t length = 14;

    // The first 10 bytes of the SHA-256 of "KOBBLE-INVITE-KEY-1\n" and the key, in URL-safe
    // base64 without padding.
    static std::string of(std::span<const std::uint8_t> key);
    // Whether the text has a fingerprint's form: 14 of A-Z, a-z, 0-9, "-" and "_".
    static bool isValid(std::string_view text);
};

} // namespace kobble::friends
