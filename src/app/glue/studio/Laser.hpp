#pragma once

#include "app/glue/cast/CastPresence.hpp"
#include "app/hotkeys/KeyCombo.hpp"
#include "app/services/shell/AppShell.hpp"
#include "content/catalogs/pets/SpeciesCatalog.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/reports/StageReports.hpp"

#include <functional>
#include <optional>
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

    struct Roads {
        const CastPresence& cast; // the pets out, who may chase the dot
        std::function<const std::optional<std::vector<content::KindRelation>>&()> relations;
        std::function<std::optional<KeyCombo>()> combo; // the laser hot key, none when off
        std::function<bool()> stageHidden;
    };

    Laser(stage::StageChases& stage, stage::StageReports& reports, AppShell& shell, Roads roads);

    void toggleLaser();
    // The hot key pressed (true) or let go (false).
    void laserHeld(bool down);
    std::set<core::Uuid> laserChasers() const;
    void stageLaserEnded() { laserOn_ = false; }
    bool laserOn() const { return laserOn_; }
    static std::set<stage::HeldKey> heldKeys(const KeyCombo& combo);

private:
    stage::StageChases& stage_;
    AppShell& shell_;
    Roads roads_;
    bool laserOn_ = false;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
