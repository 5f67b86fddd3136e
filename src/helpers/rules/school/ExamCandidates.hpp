#pragma once

#include "signals/calendar/CalendarEvent.hpp"

#include <string>
#include <vector>

namespace kobble::helpers {

struct HelperContext;

// What may be an exam: the user's calendar events whose title holds one of the words as a whole
// word (any calendar, all-day or not), in snapshot order, then the school plan's exams.
std::vector<signals::CalendarEvent> examCandidates(const HelperContext& context, const std::vector<std::string>& words);

} // namespace kobble::helpers
