#pragma once

#include "app/glue/moments/MomentKeeper.hpp"
#include "app/services/Service.hpp"

namespace kobble::stage {
class StageController;
}

namespace kobble::app {

class AppModel;
class SignalSources;
class Studio;

// The kept moment's surroundings on the stage of the running model: what keeps the pets quiet,
// the stage's hiding and studio mode; each call reads them anew.
class StageMomentSurroundings final : public MomentSurroundings {
public:
    // `studio` is only read once the stage runs, so it may be made after these surroundings.
    StageMomentSurroundings(const AppModel& model, const Service<SignalSources>& hub,
                            const stage::StageController& stage, const Studio& studio)
        : model_(model), hub_(hub), stage_(stage), studio_(studio) {}

    bool mayShowToast() const override;

private:
    const AppModel& model_;
    const Service<SignalSources>& hub_;
    const stage::StageController& stage_;
    const Studio& studio_;
};

} // namespace kobble::app
