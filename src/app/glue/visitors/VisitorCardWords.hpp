#pragma once

#include "core/time/ClockTexts.hpp"
#include "core/time/Date.hpp"
#include "scene/views/menus/PetMenuItem.hpp"
#include "stage/types/VisitorCard.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kobble::app::VisitorCardWords {

// Where and how times of day are written on the cards: the program's own style and time zone as
// they are when a card is made.
struct Clock {
    std::function<core::ClockTexts()> texts = [] { return core::ClockTexts{.calendar = core::Calendar::current()}; };
};

// The time of day alone, on the clock's time zone.
std::string time(core::Date date, const Clock& clock);
// "Leaving now", "25 min left", "1 h 30 min left", "2 h left".
std::string left(int minutes);
// The card of the stray on the stage, here since `since`.
stage::VisitorCard stray(const std::string& petName, core::Date since, bool askedToMoveIn,
                         std::vector<scene::PetMenuItem> actions, const Clock& clock);
// The actions' ids joined by commas, for a card's revision.
std::string actionIDs(const std::vector<scene::PetMenuItem>& actions);
// Writes seconds since 1970 so that equal times give equal text and different times different text.
std::string revisionSeconds(core::Date date);

} // namespace kobble::app::VisitorCardWords
