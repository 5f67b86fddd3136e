#pragma once

namespace kobble::stage {

// Chases and the laser game. Not on the stage yet: the laser never runs.
class StageChases {
public:
    virtual ~StageChases() = default;
    virtual void stopLaser() {}
};

} // namespace kobble::stage
