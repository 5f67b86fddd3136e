#pragma once

#include "core/Uuid.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/OverlayItem.hpp"

#include <QPointF>
#include <optional>
#include <vector>

namespace kobble::stage {

// Drop targets over the pets while another program drags something a pet can hold. By itself it
// does nothing: without the stage's own (`DropTargets`), nothing is watched and nothing can be
// dropped on a pet.
class StageDrops {
public:
    virtual ~StageDrops() = default;
    // Every pointer tick, with the pointer in stage points.
    virtual void updateDropTargets(QPointF) {}
    virtual void removeDropTargets() {}
    // The targets shown, which take the drag (and so the drop) from the desktop.
    virtual std::vector<const OverlayItem*> dropTargetItems() const { return {}; }
    // The pet whose target lies under `point` (the display's points); lights it up while a drag is
    // over it.
    virtual std::optional<core::Uuid> dragOver(DisplayID, QPointF /*point*/) { return std::nullopt; }
    // The pet a drop at `point` goes to: the one under it, else the one whose target was lit last.
    virtual std::optional<core::Uuid> dropOn(DisplayID, QPointF /*point*/) { return std::nullopt; }
    // The drop was handed over: the targets go at the next turn and the watch starts afresh.
    virtual void dropHandled() {}
};

} // namespace kobble::stage
