/*
 * Answers from the running model whether the showtime helper is on and what the day's facts are,
 * holding no values of its own between calls.
 */
#include "app/shows/ShowNightSurroundings.hpp"

#include "app/glue/shows/ShowDayFacts.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/model/AppModel.hpp"
#include "app/signals/SignalSources.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

ShowNightSurroundings::~ShowNightSurroundings() = default;

bool ModelShowNightSurroundings::switchedOn() const { return helpers_->isOn("showtime"); }

brain::ShowFacts ModelShowNightSurroundings::facts() const {
    // One snapshot serves the whole call, so the facts rest on a single reading of the signals.
    const auto snapshot = hub_->snapshot();
    return showDayFacts({snapshot, model_.engine()->brain.household, model_.settings().learnHistory, model_.clock()->now(),
                         model_.clock()->calendar(), helpers_->dayHeadlines()});
}

} // namespace kobble::app
