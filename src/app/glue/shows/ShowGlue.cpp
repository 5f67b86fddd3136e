#include "app/glue/shows/ShowGlue.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowLearning.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/shows/ShowReports.hpp"

#include <utility>

namespace kobble::app {

ShowGlue::ShowGlue(Port port, stage::StageReports& reports) : port_(std::move(port)) {
    hearings_.push_back(reports.on<stage::report::ShowEnded>(
        [this](const stage::report::ShowEnded& ended) { showEnded(ended.outcome); }));
}

void ShowGlue::showEnded(const brain::ShowOutcome& outcome) {
    // Taken whatever show ended, so no later show reads them.
    const std::vector<int> picks = port_.picks();
    port_.endCallIn();
    port_.doors.changes.act(brain::BrainInput{brain::input::ShowPlayed{outcome}});
    cheer(outcome);
    learn(outcome, picks);
    port_.updateNextShow();
}

void ShowGlue::learn(const brain::ShowOutcome& outcome, const std::vector<int>& picks) {
    // A show no longer in the catalogue still counts for the brain, but teaches nothing.
    const content::ShowDefinition* show = port_.catalog().show(outcome.show);
    if (!show || !show->isLearning()) return;
    const auto results = ShowLearning::results(*show, outcome, picks);
    if (!results.empty()) {
        AppSettings settings = port_.settings();
        settings.learnHistory = ShowLearning::remembered(std::move(settings.learnHistory), results);
        port_.store(std::move(settings));
    }
    if (!outcome.finished) return;
    const core::Date now = port_.doors.clock.now();
    auto alert = helpers::HelperAlert::make("showtime", "learned-" + show->id + "-" + core::Uuid::random().text(),
                                            helpers::Urgency::low, ShowLearning::learnedCard(*show, outcome), now,
                                            now.adding(cardValidSeconds));
    port_.later(cardSeconds, [keep = port_.keep, deliver = port_.deliver, alert = std::move(alert)] {
        keep(alert);
        deliver(alert);
    });
}

// The first winner cheers the user's right pick; with no winner, the first pet out.
void ShowGlue::cheer(const brain::ShowOutcome& outcome) {
    if (!outcome.finished || outcome.youGotIt != true) return;
    std::optional<core::Uuid> speaker;
    if (!outcome.winners.empty()) {
        speaker = outcome.winners.front();
    } else if (const auto out = port_.doors.household.brain().household.outZida(); !out.empty()) {
        speaker = out.front().id;
    }
    if (speaker) port_.later(cheerSeconds, [speak = port_.speak, pet = *speaker] { speak(pet, "show.youGotIt"); });
}

} // namespace kobble::app
