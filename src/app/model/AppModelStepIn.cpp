#include "app/model/AppModel.hpp"

#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageCases.hpp"

namespace kobble::app {

// The household inside the engine keeps its own copy of the two choices; the stage has its copy of
// the first with its other settings.
void AppModel::syncStepIn() {
    const bool askUser = settings_.stepInOnDrama;
    const bool phones = settings_.petPhones;
    // Switching phones back on brings no basket by itself.
    if (!phones) services_.stageHooks->cases().setPhoneJar(false);
    if (engine_->brain.household.zida.empty()) return;
    perform([askUser, phones](episodes::HouseholdEngine& engine) {
        engine.brain.household.zidaAskUser = askUser;
        engine.brain.household.petPhones = phones;
        return episodes::EngineEvents{};
    });
}

} // namespace kobble::app
