#pragma once

#include "brain/group/shows/ShowFacts.hpp"
#include "brain/household/Household.hpp"
#include "core/time/Calendar.hpp"
#include "signals/SignalSnapshot.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kobble::app {

// What a show may tell of the user's day, read when it is planned.
struct ShowDaySources {
    const signals::SignalSnapshot& snapshot;
    const brain::Household& household;
    // The learning questions' results, by "<show id>#<question>".
    const std::map<std::string, std::int64_t>& learnHistory;
    core::Date now;
    const core::Calendar& calendar;
    // Today's news headlines, newest first.
    std::vector<std::string> headlines = {};
};

// The day's facts for the report pieces: today's headlines, the weather, today's meetings (when
// the calendar may be read) and classes (when the school planner is in use), the latest result of
// a followed game and its last scorer, the next reminder, the garden's days and the learning
// priorities.
brain::ShowFacts showDayFacts(const ShowDaySources& day);

} // namespace kobble::app
