/*
 * Builds the functions through which the show glue reaches the running model: reading the
 * catalogue and settings, storing settings, and delivering or keeping a helper's card. Each of
 * these asks the model at the moment it is called, so nothing read while the port is built goes
 * stale. Speech and delayed jobs are the caller's own functions, moved in unchanged.
 */
#include "app/glue/shows/ShowGlue.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "persistence/database/AppDatabase.hpp"

namespace kobble::app {

ShowGlue::Port ShowGlue::portOf(AppModel& model, std::function<void(double, std::function<void()>)> later,
                                std::function<void(const core::Uuid&, std::string_view)> speak) {
    // The lambdas hold `model` by reference, so it must outlive the port. `store` hands over a
    // whole AppSettings, so a caller changes a copy of the current settings rather than a blank
    // one.
    return {.doors = model.doors(),
            .catalog = [&model]() -> const content::ShowCatalog& { return model.content().shows; },
            .settings = [&model]() -> const AppSettings& { return model.settings(); },
            .store = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
            .speak = std::move(speak),
            .later = std::move(later),
            .deliver = [&model](const helpers::HelperAlert& alert) { model.services().helpersGlue->deliverStraight(alert, false); },
            .keep = [&model](const helpers::HelperAlert& alert) {
                // The card is shown all the same when the history cannot take it.
                if (const auto& db = model.database())
                    (void)db->addHistory(alert.helper, alert.createdAt, alert.card.title, alert.card.body);
            }};
}

} // namespace kobble::app
