#pragma once

#include "core/time/Date.hpp"
#include "stage/types/FarewellScript.hpp"
#include "stage/types/OverlayItem.hpp"

namespace kobble::stage {

// The farewell scene. Where none is installed no farewell plays.
class StageFarewell {
public:
    virtual ~StageFarewell() = default;
    // The farewell's card hides and shows with the stage.
    virtual void setFarewellCardsHidden(bool /*hidden*/) {}
    virtual bool farewellRunning() const { return false; }
    virtual void tickFarewell(core::Date) {}
    // Starts the farewell scene; false when it cannot start now. It reports `FarewellEnded` once.
    virtual bool playFarewell(const FarewellScript& /*script*/) { return false; }
    // Calls the running scene off before the plane takes off, reporting that the pet stays; false
    // when no scene runs or the plane is already up.
    virtual bool callOffFarewell() { return false; }
    // The farewell's card, which takes clicks; none while no farewell plays.
    virtual const OverlayItem* farewellCardItem() const { return nullptr; }
};

} // namespace kobble::stage
