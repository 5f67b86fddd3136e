#pragma once

#include "brain/household/Household.hpp"
#include "content/catalogs/lines/LineCatalog.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "episodes/calendar/EventCalendar.hpp"

#include <optional>
#include <string>

// What the visitors window says about today's stray and the household's event, worked out from
// the household and the content each time it draws. Pure.
namespace kobble::ui::visitors {

// The stray at the door: its definition and its visit; none when there is no visit, its stray is
// not in the content, or it has gone.
struct AtTheDoor {
    const content::StrayDefinition* stray = nullptr;
    const brain::StrayVisit* visit = nullptr;
};
std::optional<AtTheDoor> atTheDoor(const brain::Household& household, const content::StrayCatalog& strays);

// What the stray says: from "stray.movein" once it asked, "stray.arrive" before a feed, else
// "stray.fed", picked by the day and the feeds; none from an empty pool.
std::optional<std::string> strayLine(const brain::Household& household, const brain::StrayVisit& visit,
                                     const content::LineCatalog& lines);
// "Feed her 3 times today and she might move in.", and the first sneaky pet's suspicion.
std::string strayHint(const brain::Household& household, const content::StrayDefinition& stray);
// "5h 59m left" until the midnight after the day it arrives.
std::string timeLeft(const brain::StrayVisit& visit, core::Date now, const core::Calendar& calendar);

// The line the performers rehearse today, in the pets' language with the event's name and the
// act of the day said in it ("a routine" for an event without acts); none from an empty pool.
std::optional<std::string> rehearsalLine(const brain::Household& household,
                                         const episodes::EventCalendar::ActiveEvent& event,
                                         const content::LineCatalog& lines);
// A content name set inside a sentence: lower case, except in German.
std::string inSentence(const std::string& name, const std::string& language);

} // namespace kobble::ui::visitors
