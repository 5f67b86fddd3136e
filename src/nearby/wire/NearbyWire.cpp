/*
 * Puts a two-byte big-endian length before a payload, so 300 bytes start with 1 and 44; the size
 * check keeps the length within those two bytes.
 */
#include "nearby/wire/NearbyWire.hpp"

namespace kobble::nearby::NearbyWire {

std::expected<Bytes, NearbyError> frame(std::span<const std::uint8_t> payload) {
    if (payload.size() > maxFrame) return std::unexpected(NearbyError::tooLarge);
    Bytes framed;
    framed.reserve(payload.size() + 2);
    framed.push_back(std::uint8_t(payload.size() >> 8));
    framed.push_back(std::uint8_t(payload.size() & 0xFF));
    framed.insert(framed.end(), payload.begin(), payload.end());
    return framed;
}

} // namespace kobble::nearby::NearbyWire
