#pragma once

#include "core/text/Base64.hpp"
#include "nearby/wire/NearbyError.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string_view>

// A local-network connection carries frames back to back: a 2-byte big-endian payload length,
// then the payload. The first three are the handshake's messages, every later one a sealed message.
namespace kobble::nearby {

using core::Bytes;
// A 256-bit key: a room key, a pair key or one direction's session key.
using SymmetricKey = std::array<std::uint8_t, 32>;

namespace NearbyWire {

// The first byte of every hello.
inline constexpr std::uint8_t version = 2;
// The largest payload of a frame, written or read.
inline constexpr std::size_t maxFrame = 4096;
// The first element of every handshake transcript.
inline constexpr std::string_view label = "kobble-nearby-v2";

// The payload behind its length; `tooLarge` past `maxFrame`.
[[nodiscard]] std::expected<Bytes, NearbyError> frame(std::span<const std::uint8_t> payload);

} // namespace NearbyWire
} // namespace kobble::nearby
