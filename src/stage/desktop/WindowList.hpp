#pragma once

#include "stage/desktop/WindowInfo.hpp"

#include <functional>
#include <vector>

namespace kobble::stage {

// Other applications' windows, front to back, in desktop space, behind Kobble's own (marked `own`;
// the overlays are none of them). The desktop reads the list off the main thread and answers on the main thread; an
// unreadable list is an empty one. The answer reads the list it is given, which lives only for the
// call: the stage copies it into room it keeps, so a poll allocates nothing there.
class WindowList {
public:
    using Answer = std::function<void(const std::vector<WindowInfo>&)>;
    virtual ~WindowList() = default;
    virtual void read(Answer answer) = 0;
    // Calls `changed` on the main thread once other windows have changed, from now until it is
    // called again (an empty one: no more). Answers whether this list tells of changes; one that
    // cannot is polled.
    virtual bool followChanges(std::function<void()> changed) {
        (void)changed;
        return false;
    }
};

} // namespace kobble::stage
