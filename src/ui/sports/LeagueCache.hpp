#pragma once

#include "helpers/scores/LeagueGrouping.hpp"
#include "helpers/scores/ScoreLeague.hpp"

#include <vector>

namespace kobble::ui {

// The league picker's search over one league list, kept while the model's list stays the same.
struct LeagueCache {
    std::vector<helpers::ScoreLeague> list;
    helpers::LeagueSearch search;
};

} // namespace kobble::ui
