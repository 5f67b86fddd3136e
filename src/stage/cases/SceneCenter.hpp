#pragma once

#include "stage/geometry/DisplayInfo.hpp"

namespace kobble::stage {

// Where a case scene stands, for checks from outside: a stage point and the display it is on.
struct SceneCenter {
    double x = 0;
    double y = 0;
    DisplayID display = 0;
    bool operator==(const SceneCenter&) const = default;
};

} // namespace kobble::stage
