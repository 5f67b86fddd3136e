#pragma once

#include "core/Uuid.hpp"
#include "stage/climb/ClimbRun.hpp"
#include "stage/geometry/Surface.hpp"

#include <optional>

namespace kobble::stage {

// A place on a surface a runner makes for.
struct ChaseSpot {
    Surface surface;
    double x = 0;
    bool operator==(const ChaseSpot&) const = default;
};

// Out past the display's edge, and back in at the other edge.
struct OffScreenCourse {
    double exitX = 0;
    Surface back;
    double backX = 0;
    bool operator==(const OffScreenCourse&) const = default;
};

// The escapes the surfaces around a runner allow for its next leg, with their targets; a missing
// one is not possible.
struct ChaseOptions {
    std::optional<ChaseSpot> leap;
    std::optional<ClimbPlan> climb;
    std::optional<ChaseSpot> gap;
    std::optional<ChaseSpot> drop;
    std::optional<ClimbPlan> slide;
    std::optional<OffScreenCourse> offScreen;
    std::optional<ChaseSpot> balloons;
    std::optional<core::Uuid> hero;

    // Any way onto another surface: leap, climb, gap, drop or slide.
    bool hops() const { return leap || climb || gap || drop || slide; }
    bool operator==(const ChaseOptions&) const = default;
};

} // namespace kobble::stage
