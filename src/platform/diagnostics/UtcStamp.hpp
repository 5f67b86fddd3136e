#pragma once

#include "core/time/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::platform {

// "2026-12-16T03:45:12.345": the time stamp of log and trail lines, in UTC without a zone suffix.
inline constexpr std::size_t utcStampLength = 23;

// Writes the stamp of `milliseconds` since 1970 into `out` (utcStampLength characters, no
// terminator). Only arithmetic: safe inside a signal handler.
void writeUtcStamp(std::int64_t milliseconds, char* out);

std::string utcStamp(core::Date date);
// "2026-12-16T03:45:12Z": whole seconds, UTC.
std::string internetDateTime(core::Date date);
// Reads the form internetDateTime writes; none for anything else.
std::optional<core::Date> parseInternetDateTime(std::string_view text);

} // namespace kobble::platform
