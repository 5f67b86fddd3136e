#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kobble::app {

// Tomorrow's top three as they are stored: each item at most this many user-perceived characters.
inline constexpr std::int64_t topThreeItemLimit = 200;

// The list the user typed, as it is stored: spaces and tabs trimmed at both ends of each entry
// (line breaks kept), the entries left empty dropped, each cut to the limit by whole characters.
std::vector<std::string> cleanedTopThree(const std::vector<std::string>& typed);
// A stored list as it is read back: each item cut to the limit.
std::vector<std::string> boundedTopThree(std::vector<std::string> stored);

} // namespace kobble::app
