#pragma once

#include "core/time/Date.hpp"
#include "stage/types/FarewellScript.hpp"
#include "stage/types/OverlayItem.hpp"

namespace kobble::stage {

// The farewell scene and banner flights. Where none is installed no farewell plays and no banner
// flies.
class StageFarewell {
public:
    virtual ~StageFarewell() = default;
    // The farewell's card and the banner hide and show with the stage.
    virtual void setFarewellCardsHidden(bool /*hidden*/) {}
    virtual void updateBanner(core::Date /*now*/) {}
    virtual const OverlayItem* bannerItem() const { return nullptr; }
    virtual bool farewellRunning() const { return false; }
    virtual bool bannerFlying() const { return false; }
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
