/*
 * Builds a port of callbacks over the running model, each of which goes back to the model when it
 * is called instead of keeping what it found before. The callbacks hold the model by reference, so
 * the model must outlive the port.
 */
#include "app/helpers/runs/FocusRuns.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

FocusRuns::Port FocusRuns::portOf(AppModel& model) {
    return {.household = [&model]() -> const brain::Household& { return model.engine()->brain.household; },
            .comfortSoftNudges = [&model] { return model.settings().comfortSoftNudges; },
            .record =
                [&model](brain::ActivityFact fact) {
                    // The step captures the fact by value, so it does not lean on the parameter's
                    // lifetime, and it hands back empty events.
                    model.perform([fact](episodes::HouseholdEngine& engine) {
                        engine.brain.record(fact);
                        return episodes::EngineEvents{};
                    });
                },
            .life = [&model]() -> HouseholdLife& { return *model.services().life; },
            .stage = [&model]() -> StageGlue& { return *model.services().stage; },
            .hooks = [&model]() -> stage::StageHooks& { return *model.services().stageHooks; },
            .openShortcut =
                [&model](const std::string& url) {
                    if (!model.headless()) model.services().shell->openOwnLink(url);
                }};
}

} // namespace kobble::app
