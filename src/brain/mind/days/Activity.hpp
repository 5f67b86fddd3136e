#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/days/ActivitySample.hpp"
#include "brain/pets/DayActivity.hpp"
#include "brain/pets/LearnedTrait.hpp"

#include <functional>
#include <vector>

// What the user did at the computer each pet day, and the traits pets learn from it: operations
// on the household's day records.
namespace kobble::brain::activity {

// Counts the minute toward today; the first time the user shows up today, the pets trust them a
// little more.
BrainEvents record(Brain& brain, const ActivitySample& sample);
void record(Brain& brain, const ActivityFact& fact);
// Changes today's record, starting it when there is none yet.
void updateToday(Brain& brain, const std::function<void(DayActivity&)>& change);
// The days among the last `inLast` (today included) the user showed up on.
int showedUpDays(const Household& household, int inLast);
// The learned traits the last week's or fortnight's records call for.
std::vector<LearnedID> qualifyingLearnedTraits(const Household& household);
// Each pet that may learn again draws whether to pick up one of the qualifying traits it lacks.
BrainEvents evaluateLearnedTraits(Brain& brain);

} // namespace kobble::brain::activity
