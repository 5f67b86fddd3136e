/*
 * Connects the helper cards to the running application by filling a port, a bundle of callbacks
 * through which the cards reach the model. Some callbacks read, such as the brain, the clock and
 * the settings; others act, noting a delivery, posting a notification, opening a link or asking a
 * question. They look things up through the model when they run, so a setting or service that
 * changed after the port was built is seen as it stands now.
 */
#include "app/helpers/cards/HelperCards.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageExtras.hpp"

namespace kobble::app {

HelperCards::Port HelperCards::portOf(AppModel& model) {
    // The lambdas hold the model by reference, so the model must outlive the port. The written-out
    // reference return types matter: with a deduced type the brain or the settings would be handed
    // back as a copy.
    return {.brain = [&model]() -> const brain::Brain& { return model.engine()->brain; },
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .settings = [&model]() -> const AppSettings& { return model.settings(); },
            .helpers = [&model]() -> Helpers& { return *model.services().helpers; },
            .mayShow = [&model] { return !model.headless() && !model.storageRecoveryRequired() && !model.suppressSaves(); },
            .stageShown = [&model] { return !model.services().stageHooks->controls().isHidden() && !model.services().stageHooks->controls().isPutAway(); },
            .studio = [&model] { return model.services().stageHooks->extras().studioBackdrop().has_value(); },
            .delivering = [&model] { model.setLastHelperAlertAt(model.clock()->now()); },
            .record =
                [&model](const helpers::HelperAlert& alert) {
                    // Without an open database the delivery goes unnoted and nothing is logged.
                    const auto& db = model.database();
                    if (!db) return;
                    // The history is a courtesy: a failed write loses one line of it, nothing else.
                    if (const auto added = db->addHistory(alert.helper, model.clock()->now(), alert.card.title, alert.card.body);
                        !added)
                        core::log(core::LogLevel::error, "helpers", "A delivery could not be noted: " + added.error().describe());
                },
            .notify = [&model](const std::string& title, const std::string& body) { model.services().shell->post(title, body); },
            .openURL = [&model](const std::string& url) { model.services().shell->openURL(url); },
            .ask = [&model](const Question& question,
                            std::function<void(QuestionAnswer)> answered) { model.services().windows->open(windows::Question{question, std::move(answered)}); },
            .table = CardActionTable::Port::portOf(model)};
}

} // namespace kobble::app
