#include "app/model/AppModel.hpp"

namespace kobble::app {

// The stage, and the household inside the engine, each keep their own copy of the two choices.
void AppModel::syncStepIn() {
    const bool askUser = settings_.stepInOnDrama;
    const bool phones = settings_.petPhones;
    services_.stage->setOffersChoices(askUser);
    // Switching phones back on brings no basket by itself.
    if (!phones) services_.stage->setPhoneJar(false);
    if (engine_->brain.household.zida.empty()) return;
    perform([askUser, phones](episodes::HouseholdEngine& engine) {
        engine.brain.household.zidaAskUser = askUser;
        engine.brain.household.petPhones = phones;
        return episodes::EngineEvents{};
    });
}

} // namespace kobble::app
