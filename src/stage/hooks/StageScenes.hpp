#pragma once

#include "core/Uuid.hpp"

namespace kobble::stage {

// The staged scene holding the stage's floor: a sports moment or a show. Not on the stage yet:
// none runs.
class StageScenes {
public:
    virtual ~StageScenes() = default;
    virtual bool sportsSceneRunning() const { return false; }
    // In the cast of a running, unfinished scene: the scene moves the pet, not the world.
    virtual bool inSportsCast(const core::Uuid&) const { return false; }
    // The running scene is a private one (the trips' airport scenes): no props in replays.
    virtual bool sportsScenePrivate() const { return false; }
};

} // namespace kobble::stage
