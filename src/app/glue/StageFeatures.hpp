#pragma once

#include "app/glue/bystanders/Bystanders.hpp"
#include "app/glue/cases/CaseDesk.hpp"
#include "app/glue/moments/MomentKeeper.hpp"
#include "app/glue/opps/OppVisits.hpp"
#include "app/glue/putaway/ZidaReturn.hpp"
#include "app/glue/studio/Laser.hpp"
#include "app/glue/studio/Studio.hpp"
#include "app/hotkeys/HotkeyAction.hpp"

#include <memory>

namespace kobble::app {

class StageBridge;

// The stage's later features as the bridge holds them: visitors, kept moments, studio mode, the
// laser pointer, the onlookers of trouble, the desk of cases and the pets' planned return, each
// wired to the model, the stage and the speech road here; each hears its own reports from the stage.
struct StageFeatures {
    explicit StageFeatures(StageBridge& bridge);

    // The studio hot key toggles studio mode; the laser's holds the laser on until its keys are let
    // go; the pause and hide-a-while keys put the pets away. False for a hot key that is not the
    // stage's.
    bool hotkeyPressed(HotkeyAction action);
    void laserReleased() { laser.laserHeld(false); }

    OppVisits opps;
    MomentKeeper moments;
    Studio studio;
    Laser laser;
    Bystanders bystanders;
    // Shared with the model, whose brain events reach it as its `Cases` service.
    std::shared_ptr<CaseDesk> cases;
    ZidaReturn zidaReturn;

private:
    static std::function<void(double, std::function<void()>)> laterRoad(StageBridge& bridge);
};

} // namespace kobble::app
