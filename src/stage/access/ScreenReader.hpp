#pragma once

#include <string>

namespace kobble::stage {

// Where the stage's announcements are spoken: the desktop's screen reader.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    // Says `text`; a higher `priority` interrupts what it is saying.
    virtual void announce(const std::string& text, int priority) = 0;
};

} // namespace kobble::stage
