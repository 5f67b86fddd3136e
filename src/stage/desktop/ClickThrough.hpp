#pragma once

#include "stage/geometry/DisplayInfo.hpp"

namespace kobble::stage {

// Whether a display's overlay takes the mouse; where it does not, clicks reach the windows below.
// Overlays start out letting clicks through.
class ClickThrough {
public:
    virtual ~ClickThrough() = default;
    virtual void setTakesMouse(DisplayID display, bool takes) = 0;
};

} // namespace kobble::stage
