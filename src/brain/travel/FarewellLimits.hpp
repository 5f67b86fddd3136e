#pragma once

#include <cstddef>

namespace kobble::brain {
struct Household;
} // namespace kobble::brain

namespace kobble::brain::travel {

// Most friends, foes and attempts at peace a farewell's plan holds.
inline constexpr std::size_t mostFarewellFriends = 5;
inline constexpr std::size_t mostFarewellFoes = 4;
inline constexpr std::size_t mostFarewellTruces = 3;
// A plan's `lineSeed` runs from 0 to this.
inline constexpr int mostLineSeed = 9999;
// Pet days a miss note runs, counted from the departure day.
inline constexpr int missDays = 3;
// The postcard falls due this many pet days after the departure.
inline constexpr int fewestPostcardDays = 6;
inline constexpr int mostPostcardDays = 9;
// The postcard window has four messages; a postcard's `line` picks one.
inline constexpr int postcardLines = 4;
// Where a postcard comes from when the atlas cannot name its place.
inline constexpr const char* fallbackPostcardPlace = "sunny-cove";

// A farewell and a farewell log read back from outside hold only what the brain could have made:
// a plan of at most five distinct friends, four distinct foes that are not friends, three attempts
// on foes of the plan (one each), a `lineSeed` from 0 to 9999; postcards with a line from 0 to 3 from
// a place of the atlas (matched exactly), the fallback place otherwise. What changes is logged.
void boundRestoredFarewell(Household& household);

} // namespace kobble::brain::travel
