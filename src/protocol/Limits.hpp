#pragma once

#include <cstddef>
#include <cstdint>

// The bounds both ends of the friends protocol keep to; times are seconds.
namespace kobble::protocol {

// How far a signed request's timestamp, or a delivery's sending time, may stand from the clock of
// whoever judges it.
inline constexpr std::int64_t kClockSkewSeconds = 300;

// A sealed delivery: its whole text, and the farthest its expiry lies after its sending (3 days).
inline constexpr std::size_t kMaxDeliveryBytes = 6144;
inline constexpr std::int64_t kMaxDeliveryLifetime = 259'200;

// A delivery prekey: the farthest its end lies ahead (14 days), and its whole text.
inline constexpr std::int64_t kMaxPrekeyLifetime = 1'209'600;
inline constexpr std::size_t kMaxPrekeyBytes = 512;

} // namespace kobble::protocol
