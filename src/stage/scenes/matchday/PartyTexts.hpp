#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage::party {

// Seconds a beat: 60 / bpm, half a second without a tempo.
double beat(std::optional<double> bpm);
// The score a sign shows: the scoreline's last two runs of numbers around an en dash ("3-3 (4-2
// pens)" shows 4–2), one run alone, or nothing.
std::string score(std::string_view scoreline);
// The sign's template filled with the team's code and the score, cut to 18 characters.
std::string sign(std::string_view text, std::string_view tla, std::string_view scoreline);
// How many followers stand in each row of a pyramid, bottom first; the leader tops it.
std::vector<int> pyramidRows(int followers);

} // namespace kobble::stage::party
