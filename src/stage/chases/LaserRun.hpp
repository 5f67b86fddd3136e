#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/HeldKey.hpp"

#include <QPointF>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

// One laser pointer game: the dot under the pointer, the pets that run after it, and when each
// last went for it.
struct LaserRun {
    std::set<core::Uuid> chasers;
    core::Date until;
    std::set<HeldKey> holding; // every one must stay held; none: no keys needed
    std::shared_ptr<scene::Node> dot;
    std::optional<DisplayID> display; // whose scene holds the dot
    std::map<core::Uuid, core::Date> lastGo;     // sent to the ledge under the dot
    std::map<core::Uuid, core::Date> lastPounce;
    core::Date lastLine;   // a chaser last said so
    QPointF restPoint;     // where the pointer came to rest
    core::Date restSince;  // since when it stayed within reach of `restPoint`
    std::set<core::Uuid> chased; // chasers that went for the dot
};

} // namespace kobble::stage
