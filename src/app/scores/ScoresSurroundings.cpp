/*
 * Answers the questions of the scores code by passing each one on to the model or to the service
 * slot. Nothing is cached between calls, so the database is looked up and tested for null each
 * time.
 */
#include "app/scores/ScoresSurroundings.hpp"

#include "app/model/AppModel.hpp"
#include "core/codec/Json.hpp"
#include "persistence/database/AppDatabase.hpp"

namespace kobble::app {

namespace {
constexpr std::string_view leaguesKey = "scoreLeagues";
}

ScoresSurroundings::~ScoresSurroundings() = default;

Scores& ModelScoresSurroundings::service() { return *service_; }

std::string ModelScoresSurroundings::domain() const { return model_.serviceDomain().value_or(""); }

void ModelScoresSurroundings::turnOn(const std::string& helper) { model_.helperSwitches().setHelper(helper, true); }

std::optional<std::vector<helpers::ScoreLeague>> ModelScoresSurroundings::storedLeagues() const {
    if (!model_.database()) return std::nullopt;
    // A list is returned only when both the read and the value inside it are present.
    auto stored = model_.database()->values().codable<std::vector<helpers::ScoreLeague>>(leaguesKey);
    return stored ? *std::move(stored) : std::nullopt;
}

void ModelScoresSurroundings::storeLeagues(const std::vector<helpers::ScoreLeague>& leagues) {
    // A failed write is dropped without a word to the caller.
    if (model_.database()) (void)model_.database()->values().setCodable(std::optional(leagues), leaguesKey);
}

} // namespace kobble::app
