#pragma once

#include "service/web/SourceRegistry.hpp"
#include "service/web/scores/ScoresSourcesConfig.hpp"

#include <chrono>
#include <memory>
#include <vector>

namespace kobble::service::web::scores {

// How long a scores answer stays good. Live games are read again as often as a household polls
// while a followed game is on (20 s), and otherwise no later than when the next game is 20
// minutes away; the slower lists far less often.
struct ScoresFreshness {
    static constexpr std::chrono::seconds livePace{20};
    static constexpr std::chrono::seconds idlePace{900};
    static constexpr std::chrono::seconds standings{180};
    static constexpr std::chrono::seconds featured{1800};
    static constexpr std::chrono::seconds fixtures{3600};
    static constexpr std::chrono::seconds teams{86'400};
    static constexpr std::chrono::seconds leagues{86'400};
};

// The six scores routes: "scores" (the live games of "leagues", codes joined by ","),
// "scores/leagues", "scores/featured", and "scores/fixtures", "scores/teams" and
// "scores/standings" of one "league". A league the config does not serve is a bad query.
[[nodiscard]] std::vector<std::unique_ptr<WebSource>> scoresSources(const ScoresSourcesConfig& config);

// The scores family for the registry of web sources, set by the config's "web" -> "scores".
[[nodiscard]] FamilySources scoresFamily(const FamilySettings& settings);

} // namespace kobble::service::web::scores
