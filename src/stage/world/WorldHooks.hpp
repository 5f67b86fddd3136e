#pragma once

#include "stage/hooks/StageHooks.hpp"
#include "stage/world/StageWorld.hpp"

namespace kobble::stage {

// The stage's hooks with the world plugged in. The world needs the controller and the controller
// needs its hooks, so the world is attached once both exist; until then the world's hooks do
// nothing.
class WorldHooks : public StageHooks {
public:
    void attach(StageWorld* world) { world_ = world; }

    void scheduleWorld(bool fast) override {
        if (world_) world_->scheduleWorld(fast);
    }
    std::optional<double> worldInterval() const override {
        return world_ ? world_->tickInterval() : std::nullopt;
    }
    void releaseZone(const std::set<core::Uuid>& cast) override {
        if (world_) world_->releaseZone(cast);
    }
    void sceneFrame() override {
        if (world_) world_->sceneFrame();
    }
    void worldWatchdog(core::Date now) override {
        if (world_) world_->worldWatchdog(now);
    }
    void notePointerMoved(core::Date at) override {
        if (world_) world_->notePointerMoved(at);
    }
    void animateUntil(core::Date until) override {
        if (world_) world_->animateUntil(until);
    }
    bool nap(const core::Uuid& pet, double seconds) override { return world_ && world_->nap(pet, seconds); }

private:
    StageWorld* world_ = nullptr;
};

} // namespace kobble::stage
