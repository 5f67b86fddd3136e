#pragma once

#include "stage/actors/StageArt.hpp"

namespace kobble::stage {

class StageClock;
class StageController;
class StageHooks;
class StageSpeech;
class StageWorld;
class WorldRandom;

// What a stage feature that moves pets and speaks over them is made of: the stage and its world,
// the speech its cards stand over, and the hooks everything calls back through.
struct StageParts {
    StageController& controller;
    StageWorld& world;
    StageSpeech& speech;
    StageHooks& hooks;
    StageClock& clock;
    WorldRandom& random;
    StageArt art;
};

} // namespace kobble::stage
