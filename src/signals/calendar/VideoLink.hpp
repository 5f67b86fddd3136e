#pragma once

#include <optional>
#include <span>
#include <string>

namespace kobble::signals {

// Finds the video-meeting link in an event's texts (its own link, its location, its notes): Zoom,
// Google Meet, Microsoft Teams (work and personal), Webex and FaceTime, https only.
struct VideoLink {
    VideoLink() = delete;

    // The first link found: texts in their order rank above services in theirs, so a link in the
    // event's own address wins over one in its notes. A match that makes no URL ends the search
    // with none.
    static std::optional<std::string> find(std::span<const std::optional<std::string>> texts);
};

} // namespace kobble::signals
