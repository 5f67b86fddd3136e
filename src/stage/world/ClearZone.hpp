#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QRectF>
#include <set>

namespace kobble::stage {

// A rectangle of the desktop a scene keeps for its cast until `until`; other pets stay out.
struct ClearZone {
    QRectF area; // stage points, y up
    DisplayID display = 0;
    std::set<core::Uuid> cast;
    core::Date until;

    bool operator==(const ClearZone&) const = default;
    bool active(core::Date now) const { return until > now; }
};

} // namespace kobble::stage
