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
class WindowDoor;

// The kept moment's surroundings on the stage of the running model: its settings and what keeps
// the pets quiet, the stage's hiding, studio mode and the moment window; each call reads them anew.
class StageMomentSurroundings final : public MomentSurroundings {
public:
    // `studio` is only read once the stage runs, so it may be made after these surroundings.
    StageMomentSurroundings(const AppModel& model, const Service<SignalSources>& hub,
                            const Service<WindowDoor>& windows, const stage::StageController& stage,
                            const Studio& studio)
        : model_(model), hub_(hub), windows_(windows), stage_(stage), studio_(studio) {}

    bool offerMoments() const override;
    bool mayShowToast() const override;
    void showMoment(const SavedMoment& kept) override;

private:
    const AppModel& model_;
    const Service<SignalSources>& hub_;
    const Service<WindowDoor>& windows_;
    const stage::StageController& stage_;
    const Studio& studio_;
};

} // namespace kobble::app
