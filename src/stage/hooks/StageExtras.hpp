#pragma once

#include "core/Uuid.hpp"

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
};

} // namespace kobble::stage
