#include "app/shows/ShowNightSurroundings.hpp"

#include "app/glue/shows/ShowDayFacts.hpp"
#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

ShowNightSurroundings::~ShowNightSurroundings() = default;

bool ModelShowNightSurroundings::switchedOn() const { return model_.services().helpers->isOn("showtime"); }

brain::ShowFacts ModelShowNightSurroundings::facts() const {
    const auto snapshot = model_.services().hub->snapshot();
    return showDayFacts({snapshot, model_.engine()->brain.household, model_.settings().learnHistory, model_.clock()->now(),
                         model_.clock()->calendar(), model_.services().helpers->dayHeadlines()});
}

} // namespace kobble::app
