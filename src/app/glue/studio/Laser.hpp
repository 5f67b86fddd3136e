#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "app/hotkeys/KeyCombo.hpp"
#include "app/services/shell/AppShell.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/reports/StageReports.hpp"

#include <set>
#include <string>
#include <vector>

namespace kobble::app {

// The laser pointer as the user starts it: by toggle for a fixed time, or by hot key while the
// hot key's modifiers stay held. The pets of chasing kinds on the stage run after the dot; the
// stage runs the game and reports its end. The shell closes the panel for it, beeps at a start
// the user would not see and announces the toggled laser. Main thread only.
class Laser {
public:
    static constexpr double toggledSeconds = 20;
    static constexpr double heldSeconds = 60;

    // Reads the kinds that chase in the content, the laser hot key in the settings and whether the
    // stage is hidden through the model's doors; `cast` says who is out and may chase the dot.
    Laser(const Doors& doors, stage::StageChases& stage, stage::StageReports& reports, AppShell& shell,
          const CastPresence& cast);

    void toggleLaser();
    // The hot key pressed (true) or let go (false).
    void laserHeld(bool down);
    std::set<core::Uuid> laserChasers() const;
    void stageLaserEnded() { laserOn_ = false; }
    bool laserOn() const { return laserOn_; }
    static std::set<stage::HeldKey> heldKeys(const KeyCombo& combo);

private:
    const HouseholdReads& household_;
    const DesktopSituation& desktop_;
    stage::StageChases& stage_;
    AppShell& shell_;
    const CastPresence& cast_;
    bool laserOn_ = false;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
