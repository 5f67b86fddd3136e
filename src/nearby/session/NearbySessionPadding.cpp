/*
 * Hides how long a look-around message is by wrapping its body in a block of constant size, which
 * `sendRaw` builds just before sealing, and takes the body out again strictly.
 */
#include "nearby/session/NearbySession.hpp"

#include <algorithm>

namespace kobble::nearby {

std::expected<Bytes, NearbyError> NearbySession::pad(std::span<const std::uint8_t> body) {
    if (body.size() > paddedBodyLimit) return std::unexpected(NearbyError::tooLarge);
    Bytes padded(paddedSize, 0);
    // High byte first: a body of 300 bytes is written as 1, 44.
    padded[0] = std::uint8_t(body.size() >> 8);
    padded[1] = std::uint8_t(body.size() & 0xFF);
    std::ranges::copy(body, padded.begin() + 2);
    return padded;
}

std::expected<Bytes, NearbyError> NearbySession::unpad(std::span<const std::uint8_t> padded) {
    if (padded.size() != paddedSize) return std::unexpected(NearbyError::malformed);
    const std::size_t length = std::size_t(padded[0]) << 8 | padded[1];
    // Keeps both `subspan` calls in range, since two bytes can claim up to 65535. At exactly the
    // limit the filler is empty and passes.
    if (length > paddedBodyLimit) return std::unexpected(NearbyError::tooLarge);
    const auto body = padded.subspan(2, length);
    const auto filler = padded.subspan(2 + length);
    if (!std::ranges::all_of(filler, [](std::uint8_t byte) { return byte == 0; }))
        return std::unexpected(NearbyError::malformed);
    return Bytes(body.begin(), body.end());
}

} // namespace kobble::nearby
