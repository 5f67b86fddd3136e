#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::service::web::scores {

// The public sources a league's games, teams and table come from.
enum class ScoresFeedKind {
    openLigaDb,   // api.openligadb.de: free, no key (the German leagues and others)
    footballData, // api.football-data.org v4: the operator's key (a free one covers twelve leagues)
};

// One league the service offers.
struct ScoresLeague {
    std::string code; // the households' code, "BL1"
    std::string name;
    ScoresFeedKind feed = ScoresFeedKind::openLigaDb;
    std::string feedCode; // the upstream's own: OpenLigaDB's shortcut "bl1", football-data's "BL1"
    bool featured = false; // its coming games are offered to follow, and it heads the picker
    std::optional<std::string> region;
    std::optional<std::string> country;

    bool operator==(const ScoresLeague&) const = default;
};

// What the scores routes serve and from where. A league whose source needs a key that is not
// given is not served.
struct ScoresSourcesConfig {
    std::string openLigaDbBase = "https://api.openligadb.de";
    std::string footballDataBase = "https://api.football-data.org";
    std::optional<std::string> footballDataKey; // sent as X-Auth-Token, nowhere else
    std::vector<ScoresLeague> leagues = defaultLeagues();
    // What time it is: the season of a league and the days of its games are counted from it.
    std::function<core::Date()> now = core::Date::now;

    // The Bundesliga from OpenLigaDB, and the twelve leagues of football-data.org's free plan.
    static std::vector<ScoresLeague> defaultLeagues();
    // The leagues this config can serve, in order.
    [[nodiscard]] std::vector<ScoresLeague> served() const;
};

// The section "web" -> "scores" of the service's config; the defaults when it is null. A clear
// sentence for values that cannot be right. The key is never repeated in one.
[[nodiscard]] std::expected<ScoresSourcesConfig, std::string> readScoresSourcesConfig(const core::Json& section);

} // namespace kobble::service::web::scores
