#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "stage/actors/StageArt.hpp"
#include "stage/desktop/Later.hpp"

#include <string>

namespace kobble::stage {

class ScreenReader;
class StageClock;
class StageController;
class StageHooks;
class StageSpeech;
class StageWorld;
class WorldRandom;

// What every stage feature is made of: the stage and its world, the speech its cards stand over,
// the hooks everything calls back through, the clock and chances, the pets' art, the theme its
// views are drawn in and the screen reader. The stage's composition makes one and hands it to each
// feature; it outlives them all.
struct StageParts {
    StageController& controller;
    StageWorld& world;
    StageSpeech& speech;
    StageHooks& hooks;
    StageClock& clock;
    WorldRandom& random;
    StageArt art;
    scene::ViewContext view;
    ScreenReader* screenReader = nullptr; // none: nothing is said

    // A feature's own calls on the stage clock, which do nothing once it or the stage has gone.
    Later later() const;
    // Whether the theme is dark now.
    bool darkMode() const;
    // Says `text` to the screen reader, where there is one; a higher `priority` interrupts what it
    // is saying.
    void announce(const std::string& text, int priority) const;
};

} // namespace kobble::stage
