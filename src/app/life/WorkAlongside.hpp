#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <optional>

namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

class LifeGuard;
class LifeSurroundings;

// A pet at a desk beside the user while a focus or study run is under way: working, waiting while
// the user is away, resting on a break, and done when the run ends. One pet at a time; the desk
// moves to the next free pet when its pet leaves. Main thread only.
class WorkAlongside {
public:
    static constexpr double awayAfter = 180;     // idle seconds
    static constexpr double welcomeEvery = 600;  // seconds between welcome-back lines
    static constexpr double clearsAfter = 5;     // seconds the finished desk stays

    // All outlive this.
    WorkAlongside(const Doors& doors, LifeSurroundings& around, const UniformDraw& draw, const LifeGuard& guard);

    // The comfort pet when it stays close, the first pet, a pet that loves focus, or any free pet.
    std::optional<core::Uuid> pick() const;
    void begin();
    std::optional<core::Uuid> pet() const { return pet_; }
    // Follows the run under way: begins, moves or ends the desk and sets what its pet does.
    void tick(const signals::SignalSnapshot& snapshot);
    void stop(bool early);

private:
    const HouseholdReads& household_;
    const brain::BrainClock& clock_;
    MainTimer& timer_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    LifeSurroundings& around_;
    const UniformDraw& draw_;
    const LifeGuard& guard_;
    std::optional<core::Uuid> pet_;
    bool away_ = false;
    core::Date lastLine_; // the distant past
};

} // namespace kobble::app
