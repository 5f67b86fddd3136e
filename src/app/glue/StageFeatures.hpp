#pragma once

#include "app/glue/bystanders/Bystanders.hpp"
#include "app/glue/moments/MomentKeeper.hpp"
#include "app/glue/opps/OppVisits.hpp"
#include "app/glue/studio/Laser.hpp"
#include "app/glue/studio/Studio.hpp"

namespace kobble::app {

class StageBridge;

// The stage's later features as the bridge holds them: visitors, kept moments, studio mode, the
// laser pointer and the onlookers of trouble, each wired to the model, the stage and the speech
// road here so the bridge itself only forwards.
struct StageFeatures {
    explicit StageFeatures(StageBridge& bridge);

    OppVisits opps;
    MomentKeeper moments;
    Studio studio;
    Laser laser;
    Bystanders bystanders;

private:
    static GlueRoads roads(StageBridge& bridge);
    static std::function<void(double, std::function<void()>)> laterRoad(StageBridge& bridge);
};

} // namespace kobble::app
