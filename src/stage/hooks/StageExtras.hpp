#pragma once

#include "core/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/types/OverlayItem.hpp"

#include <QPointF>
#include <optional>

namespace kobble::stage {

class PetActor;

// Visitor marks and hover cards, stations, parked vehicles and studio mode. Not on the stage
// yet: no card shows and studio mode never runs.
class StageExtras {
public:
    virtual ~StageExtras() = default;
    virtual std::optional<core::Uuid> visitorHoverPet() const { return std::nullopt; }
    virtual void removeVisitorHover() {}
    virtual void syncVisitorMarks() {}
    virtual void syncMark(PetActor&) {}
    virtual void applyStations(PetActor&) {}
    virtual void redrawParked() {}
    virtual bool studioRunning() const { return false; }
    virtual void layoutStudio() {}
    virtual void endStudio() {}
    virtual void updateVisitorHover(QPointF, core::Date) {}
    virtual const OverlayItem* visitorHoverItem() const { return nullptr; }
    // Pulls a pet hanging from a window edge back up.
    virtual void rescue(PetActor&) {}
};

} // namespace kobble::stage
