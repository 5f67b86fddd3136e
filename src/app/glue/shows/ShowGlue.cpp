/*
 * Follows up the end of a show. showEnded tells the brain the outcome, then arranges a cheer for
 * the user's right pick and, for a learning show, saves the results and prepares a card. The cheer
 * and the card are only scheduled here through around_.later, while the inputs and settings go out
 * at once.
 */
#include "app/glue/shows/ShowGlue.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowLearning.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "stage/shows/ShowReports.hpp"

#include <utility>

namespace kobble::app {

ShowGlue::ShowGlue(const Doors& doors, StageFeatureSurroundings& around, stage::StageReports& reports)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), voice_(doors.voice),
      around_(around) {
    hearings_.push_back(reports.on<stage::report::ShowEnded>(
        [this](const stage::report::ShowEnded& ended) { showEnded(ended.outcome); }));
}

void ShowGlue::showEnded(const brain::ShowOutcome& outcome) {
    // Taken whatever show ended, so no later show reads them.
    const std::vector<int> picks = around_.takePicks();
    around_.endCallIn();
    changes_.act(brain::BrainInput{brain::input::ShowPlayed{outcome}});
    cheer(outcome);
    learn(outcome, picks);
    around_.updateNextShow();
}

void ShowGlue::learn(const brain::ShowOutcome& outcome, const std::vector<int>& picks) {
    // A show no longer in the catalogue still counts for the brain, but teaches nothing.
    const content::ShowDefinition* show = household_.content().shows.show(outcome.show);
    if (!show || !show->isLearning()) return;
    const auto results = ShowLearning::results(*show, outcome, picks);
    // Saved before the test for a finished show, so results from one that was broken off are
    // remembered too. Without results the settings are not written.
    if (!results.empty()) {
        AppSettings settings = household_.settings();
        settings.learnHistory = ShowLearning::remembered(std::move(settings.learnHistory), results);
        changes_.setSettings(std::move(settings));
    }
    if (!outcome.finished) return;
    const core::Date now = clock_.now();
    // The random part gives each showing its own alert id, even when the same show is played
    // twice. The validity runs from now, so the wait before the card appears is part of it.
    auto alert = helpers::HelperAlert::make("showtime", "learned-" + show->id + "-" + core::Uuid::random().text(),
                                            helpers::Urgency::low, ShowLearning::learnedCard(*show, outcome), now,
                                            now.adding(cardValidSeconds));
    // The card's text is already in the alert, so the callback needs neither the show nor the
    // outcome. The database is looked up only when the callback runs.
    around_.later(cardSeconds, [this, alert = std::move(alert)] {
        // The card is shown all the same when the history cannot take it.
        if (const auto db = household_.database())
            (void)db->helpers().addHistory(alert.helper, alert.createdAt, alert.card.title, alert.card.body);
        voice_.deliverStraight(alert, false);
    });
}

// The first winner cheers the user's right pick; with no winner, the first pet out.
void ShowGlue::cheer(const brain::ShowOutcome& outcome) {
    // Only a finished show with a right pick goes on; otherwise nobody speaks.
    if (!outcome.finished || outcome.youGotIt != true) return;
    std::optional<core::Uuid> speaker;
    if (!outcome.winners.empty()) {
        speaker = outcome.winners.front();
    } else if (const auto out = household_.brain().household.outZida(); !out.empty()) {
        speaker = out.front().id;
    }
    // The speaker is settled now and speaks cheerSeconds later. With no winner and no pet out
    // there is no cheer.
    if (speaker) around_.later(cheerSeconds, [this, pet = *speaker] { voice_.speak(pet, "show.youGotIt"); });
}

} // namespace kobble::app
