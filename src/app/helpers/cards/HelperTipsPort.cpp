/*
 * Fills the callbacks through which the tips reach the application model, so that the choosing of
 * a tip needs no knowledge of the services behind it. Questions such as the household's day, the
 * network's state or whether the user is free are answered from the model at the time of the call.
 * Changes to settings and helper choices follow one pattern: copy the current value, alter the
 * copy, store it whole.
 */
#include "app/helpers/cards/HelperTips.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"

namespace kobble::app {

namespace {

// Idle for under two minutes, the stage shown, the screen unlocked, nothing asking the pets to
// keep quiet, no helper card up and a pet out to bring it.
bool userFree(AppModel& model) {
    // The idle time and the blocked test share one snapshot. The tests stop at the first that
    // fails, and the last one reads the engine, which must exist by then.
    const auto snapshot = model.services().hub->snapshot();
    return snapshot.idleSeconds < 120 && !model.services().stageHooks->controls().isHidden() && !model.screenLocked() &&
           !model.blocked(snapshot) && !model.services().helpersGlue->showingCard() &&
           !model.engine()->brain.household.outZida().empty();
}

} // namespace

HelperTips::Port HelperTips::portOf(AppModel& model) {
    // The model is captured by reference and must outlive the port. The explicit return type keeps
    // the settings from being copied at each read.
    return {.settings = [&model]() -> const AppSettings& { return model.settings(); },
            .change =
                [&model](const std::function<void(AppSettings&)>& change) {
                    // The model sees only the finished copy, never a half-made change.
                    AppSettings next = model.settings();
                    change(next);
                    model.setSettings(std::move(next));
                },
            .catalog = [&model]() -> const content::HelperCatalog& { return model.services().helpers->catalog(); },
            .preferences = [&model] { return model.services().helpers->preferences(); },
            .online = [&model] { return model.isOnline(); },
            .householdDay = [&model] { return model.engine()->brain.household.day; },
            .userFree = [&model] { return userFree(model); },
            .deliver = [&model](const helpers::HelperAlert& alert) { model.services().helpersGlue->deliverTip(alert); },
            .switchOn =
                [&model](const std::string& helperId) {
                    // Starting from the present choices keeps the other helpers' settings as they
                    // were; only one switch is altered.
                    auto preferences = model.services().helpers->preferences();
                    preferences.update(helperId, [](helpers::HelperSetting& setting) { setting.on = true; });
                    model.services().helpers->setPreferences(std::move(preferences));
                },
            .showOptions = [&model](const std::string& helperId) { model.services().windows->open(windows::HelperOptions{helperId}); }};
}

} // namespace kobble::app
