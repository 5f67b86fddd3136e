#pragma once

#include "app/services/Service.hpp"
#include "stage/desktop/Later.hpp"

#include <functional>

namespace kobble::stage {
class StageHooks;
}

namespace kobble::app {

class AppShell;
class Helpers;
class LanMode;
class PetChases;

// What studio mode reaches beyond the model's doors: what else is up on the desktop, the pets'
// chases, the helpers, and the stage's time.
class StudioSurroundings {
public:
    virtual ~StudioSurroundings();

    // The desktop is cleared for the studio: the moment toast, a waiting courier, the panel.
    virtual void clearDesktop() = 0;
    // Once the countdown ends: a chase between two pets out, or a build.
    virtual void stirThingsUp() = 0;
    // The helpers look again at what they held back while the studio ran.
    virtual void evaluateHelpers() = 0;
    // Runs the job `seconds` from now on the stage's time, never once these surroundings are gone.
    virtual void later(double seconds, std::function<void()> job) = 0;
};

// The surroundings on the stage of the running model; each call reads the service slots anew.
class StageStudioSurroundings final : public StudioSurroundings {
public:
    struct Slots {
        const Service<LanMode>& lanMode;
        const Service<AppShell>& shell;
        const Service<Helpers>& helpers;
    };

    StageStudioSurroundings(Slots slots, stage::StageHooks& hooks, PetChases& chases,
                            stage::StageClock& clock)
        : slots_(slots), hooks_(hooks), chases_(chases), later_(clock) {}

    void clearDesktop() override;
    void stirThingsUp() override;
    void evaluateHelpers() override;
    void later(double seconds, std::function<void()> job) override;

private:
    Slots slots_;
    stage::StageHooks& hooks_;
    PetChases& chases_;
    stage::Later later_;
};

} // namespace kobble::app
