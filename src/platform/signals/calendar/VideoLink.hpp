#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// Finds the meeting link of an event: Zoom, Google Meet, Microsoft Teams (work and personal),
// Webex or FaceTime, https only, letter case ignored.
struct VideoLink {
    // The first link in the first text that holds one, the services tried in that order within
    // a text; none when a match makes no valid address. Absent texts are skipped.
    static std::optional<std::string> find(const std::vector<std::optional<std::string>>& texts);
};

} // namespace kobble::platform
