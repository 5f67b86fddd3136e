/*
 * Builds the set of callbacks through which the scores code reaches the running model. Every entry
 * but the locale captures the model by reference and asks it at the time of the call, so a changed
 * clock, setting, snapshot or database is seen without building the port again. The league list
 * goes through the database, and with none open a read gives none and a write does nothing.
 */
#include "app/scores/ScoresModel.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/stage/Cast.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/Json.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

namespace {
// Reading and writing share this key; under another one, a list already stored would not be found.
constexpr std::string_view leaguesKey = "scoreLeagues";
}

// The model must outlive the returned port, whose callbacks refer to it. The locale id is read
// once, here, so a later change doesn't reach a port already built.
ScoresModel::Port ScoresModel::portOf(AppModel& model) {
    return {.now = [&model] { return model.clock()->now(); },
            .isOnline = [&model] { return model.isOnline(); },
            .headless = [&model] { return model.headless(); },
            .domain = [&model] { return model.serviceDomain().value_or(""); },
            .service = [&model]() -> Scores& { return *model.services().scores; },
            .catalog = [&model]() -> const content::HelperCatalog& { return model.helperCatalog(); },
            .preferences = [&model] { return model.services().helpers->preferences(); },
            .updateHelper =
                [&model](const std::string& helper, const std::function<void(helpers::HelperSetting&)>& change) {
                    model.updateHelper(helper, change);
                },
            .setHelper = [&model](const std::string& helper, bool on) { model.setHelper(helper, on); },
            .updateSources = [&model] { model.updateSources(); },
            .household = [&model]() -> const brain::Household& { return model.engine()->brain.household; },
            .act = [&model](brain::BrainInput input) { model.act(std::move(input)); },
            .games = [&model] { return model.services().hub->snapshot().games; },
            .later = [&model](double seconds, std::function<void()> job) { model.later(seconds, std::move(job)); },
            .storedLeagues = [&model]() -> std::optional<std::vector<helpers::ScoreLeague>> {
                if (!model.database()) return std::nullopt;
                // The answer has two layers; an empty outer one and an empty inner one both come
                // back as none.
                auto stored = model.database()->codable<std::vector<helpers::ScoreLeague>>(leaguesKey);
                return stored ? *std::move(stored) : std::nullopt;
            },
            .storeLeagues =
                [&model](const std::vector<helpers::ScoreLeague>& leagues) {
                    // The result is dropped, so a caller doesn't learn of a failed write.
                    if (model.database()) (void)model.database()->setCodable(std::optional(leagues), leaguesKey);
                },
            .deliver = [&model](const helpers::HelperAlert& alert) { model.services().helpersGlue->deliver(alert); },
            .content = [&model]() -> const content::ContentBundle& { return model.content(); },
            .look = [&model](const core::Uuid& pet) { return model.services().cast->look(pet); },
            .locale = brain::DisplayLocale::current().id};
}

} // namespace kobble::app
