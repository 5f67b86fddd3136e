#pragma once

#include "helpers/scores/ScoreLeague.hpp"

#include <optional>
#include <vector>

namespace kobble::persistence {
class AppDatabase;
}

namespace kobble::app::storedLeagues {

// The league list the scores service last gave, kept in the household's database between runs;
// none when nothing is stored or no database is open.
std::optional<std::vector<helpers::ScoreLeague>> read(persistence::AppDatabase* database);
// Without a database nothing is kept.
void write(persistence::AppDatabase* database, const std::vector<helpers::ScoreLeague>& leagues);

} // namespace kobble::app::storedLeagues
