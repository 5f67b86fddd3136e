#pragma once

#include "core/Uuid.hpp"

#include <set>

namespace kobble::app {

// Modifier keys that keep a hot-key game running while they are held.
enum class HeldKey { control, option, shift, command };

// The laser pointer game on the stage: a dot under the pointer that chasing pets run after. Not
// built yet: the game never starts, so none runs and there is nothing to stop.
class StageChases {
public:
    virtual ~StageChases();
    // Ends by itself after `seconds`, and as soon as any of `holding` is let go.
    virtual void startLaser(const std::set<core::Uuid>& /*chasers*/, double /*seconds*/,
                            const std::set<HeldKey>& /*holding*/) {}
    virtual void stopLaser() {}
    virtual bool isLaserOn() const { return false; }
};

} // namespace kobble::app
