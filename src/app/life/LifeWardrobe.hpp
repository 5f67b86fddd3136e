#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>

namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

class LifeGuard;
class LifeSurroundings;

// Clothes for the moment: now and then a pet that dresses itself changes clothes, and the pets
// dress for what the user is doing once it has held for a while. Neither while the user is away or
// the desktop asks for quiet. Main thread only.
class LifeWardrobe {
public:
    static constexpr double firstChange = 1200; // seconds after the life is made
    static constexpr double everyLeast = 35 * 60;
    static constexpr double everyMost = 80 * 60;
    static constexpr double idleLimit = 300;      // seconds
    static constexpr double occasionSteady = 240; // seconds an occasion holds before the pets dress for it

    // All outlive this.
    LifeWardrobe(const Doors& doors, LifeSurroundings& around, const UniformDraw& draw, const LifeGuard& guard);

    // Once a minute: a pet changes clothes when its turn has come.
    void tick();
    // Once a minute: the household's occasion follows what the user does once it held.
    void occasionTick();
    std::optional<std::string> currentOccasion(const signals::SignalSnapshot& snapshot) const;
    core::Date nextChange() const { return nextChange_; }

private:
    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    LifeSurroundings& around_;
    const UniformDraw& draw_;
    const LifeGuard& guard_;
    core::Date nextChange_;
    std::optional<std::string> pendingOccasion_;
    core::Date pendingSince_; // the distant past: an occasion left from before goes at the first step
};

} // namespace kobble::app
