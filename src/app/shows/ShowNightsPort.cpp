/*
 * Binds show night to the running model through a set of small functions, one for each thing it
 * reads or does. Each looks up the engine, clock or service when it is called, so nothing read
 * from the model is held in between.
 */
#include "app/shows/ShowNights.hpp"

#include "app/glue/shows/ShowDayFacts.hpp"
#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

// The functions capture the model by reference, so it must outlive the port. Speaking is the
// exception: the caller supplies it and it is moved in as it is.
ShowNights::Port ShowNights::portOf(AppModel& model, std::function<void(const core::Uuid&, std::string_view)> speak) {
    // The spelled-out return type matters: without it the lambda would return a copy of the whole
    // household.
    return {.household = [&model]() -> const brain::Household& { return model.engine()->brain.household; },
            .settings = [&model]() -> const AppSettings& { return model.settings(); },
            .store = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
            .catalog = [&model]() -> const content::ShowCatalog& { return model.content().shows; },
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .switchedOn = [&model] { return model.services().helpers->isOn("showtime"); },
            .facts = [&model] {
                const auto snapshot = model.services().hub->snapshot();
                return showDayFacts({snapshot, model.engine()->brain.household, model.settings().learnHistory,
                                     model.clock()->now(), model.clock()->calendar(),
                                     model.services().helpers->dayHeadlines()});
            },
            .play = [&model](const brain::ShowPlan& plan) {
                // The show engine's answer is passed back, so the caller learns whether the show
                // started.
                return model.services().stageHooks->shows().playShow(plan, false, 1);
            },
            .deliver = [&model](const helpers::HelperAlert& alert) { model.services().helpersGlue->deliverStraight(alert, false); },
            .speak = std::move(speak)};
}

} // namespace kobble::app
