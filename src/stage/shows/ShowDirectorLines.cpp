/*
 * Turns show text, scores and sounds into calls on the bubbles, the panel model and the stage's
 * reports. sayAny() draws a line by key and hands it to say(), which times the bubble. picked()
 * prefers the plan's choice and draws from the same generator when that can't be used, so the
 * order of calls affects which lines come up.
 */
#include "stage/shows/ShowDirector.hpp"

#include "content/text/Localization.hpp"
#include "content/text/TextMeasure.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>

namespace kobble::stage {

void ShowDirector::say(PetActor* actor, const std::optional<std::string>& text) {
    if (actor == nullptr || !text || text->empty()) return;
    const double characters = static_cast<double>(content::graphemeCount(*text));
    // 36 characters stay up 3 seconds, 12 are raised to 2.4 and 90 are cut to 5; the speed divides
    // after the clamp.
    const double seconds = std::clamp(characters / 12, 2.4, 5.0) / timeline_.speed();
    hooks_.bubbles().say(actor->pet.id, *text, seconds, true, 0);
}

void ShowDirector::sayAny(PetActor* actor, std::string_view key, const content::TextValues& values) {
    const auto line = rng_.pick(run_.plan.show.strings(key));
    if (line) say(actor, content::LP(*line, values));
}

std::optional<std::string> ShowDirector::picked(std::string_view key, std::size_t index) {
    const std::vector<std::string> lines = run_.plan.show.strings(key);
    if (lines.empty()) return std::nullopt;
    // An index past the picks, or a pick outside the list, falls through to a draw.
    if (index < run_.plan.picks.size()) {
        const int pick = run_.plan.picks[index];
        if (pick >= 0 && static_cast<std::size_t>(pick) < lines.size()) return lines[static_cast<std::size_t>(pick)];
    }
    return rng_.pick(lines);
}

void ShowDirector::scoreboard(const std::vector<std::pair<core::Uuid, int>>& scores) {
    // Starting at 0 means a board without a positive score has no leader; tied best scores all
    // lead.
    int best = 0;
    for (const auto& [pet, score] : scores) best = std::max(best, score);
    std::vector<scene::ShowPanelScore> rows;
    for (const auto& [pet, score] : scores) {
        const PetActor* on = actor(pet);
        rows.push_back({.id = pet.text(), .name = on != nullptr ? on->pet.name : std::string(),
                        .value = std::to_string(score), .leading = best > 0 && score == best});
    }
    run_.model->setScores(std::move(rows));
}

void ShowDirector::sound(audio::SoundEffect effect) { stage_.reports.send(report::Sound{effect}); }

} // namespace kobble::stage
