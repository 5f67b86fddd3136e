#pragma once

#include "core/time/Date.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kobble::deliveries {

// The allowance of messages to one computer on the local network, over the times messages went
// to it (oldest first). Each connection enforces it; these only tell what is left.
namespace LANLimits {

inline constexpr std::int64_t perHour = 30;
inline constexpr double hour = 3'600;
// A peer's line is shown once this few messages are left.
inline constexpr std::int64_t lineShownAt = 5;

std::int64_t left(std::span<const core::Date> times, core::Date now);
// When the oldest message of the last hour leaves the hour; none when there is none.
std::optional<core::Date> opensAgain(std::span<const core::Date> times, core::Date now);
// The times of the last hour, then `now`.
std::vector<core::Date> recording(std::span<const core::Date> times, core::Date now);

} // namespace LANLimits

} // namespace kobble::deliveries
