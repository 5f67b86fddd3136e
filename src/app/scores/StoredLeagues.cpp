/*
 * Reads and writes the league list under one key, with the database handed in by the caller at
 * each call and allowed to be null.
 */
#include "app/scores/StoredLeagues.hpp"

#include "core/codec/Json.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <string_view>

namespace kobble::app::storedLeagues {

namespace {
constexpr std::string_view leaguesKey = "scoreLeagues";
}

std::optional<std::vector<helpers::ScoreLeague>> read(persistence::AppDatabase* database) {
    if (!database) return std::nullopt;
    auto stored = database->values().codable<std::vector<helpers::ScoreLeague>>(leaguesKey);
    // An unsuccessful read and an absent value look the same to the caller: none.
    return stored ? *std::move(stored) : std::nullopt;
}

void write(persistence::AppDatabase* database, const std::vector<helpers::ScoreLeague>& leagues) {
    if (database) (void)database->values().setCodable(std::optional(leagues), leaguesKey);
}

} // namespace kobble::app::storedLeagues
