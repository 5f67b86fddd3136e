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

// Special deliveries a household sends: at most 2 within a minute, 5 to one friend in a day and 15
// in all in a day.
inline constexpr std::int64_t kDeliveriesPerMinute = 2;
inline constexpr std::int64_t kDeliveriesPerFriendADay = 5;
inline constexpr std::int64_t kDeliveriesADay = 15;

// A delivery prekey: the farthest its end lies ahead (14 days), and its whole text.
inline constexpr std::int64_t kMaxPrekeyLifetime = 1'209'600;
inline constexpr std::size_t kMaxPrekeyBytes = 512;
// The most prekeys a household publishes at once.
inline constexpr std::size_t kMostPrekeysAtOnce = 100;

} // namespace kobble::protocol
