#pragma once

#include "app/share/ShareReads.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "share/cards/WeeklyRecapData.hpp"

#include <QLocale>
#include <string>

namespace kobble::app {

// The household's week as the recap card draws it: the fights, heists, crushes and make-ups of
// today and the six pet days before, and who kept the peace, pulled the heists and has a crush.
// Reads only; every part may be zero or absent.
share::WeeklyRecapData weeklyRecapData(const ShareReads& reads, bool showLink, std::string dateRange);

// The week's dates on the wall clock, "Mar 3 – 9": the month only at the start.
std::string weekDates(core::Date now, const core::Calendar& calendar, const QLocale& locale);

} // namespace kobble::app
