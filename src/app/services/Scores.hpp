#pragma once

#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A game of the user's teams as the spoken score reads it.
struct ScoreGame {
    std::string scoreline; // "LIO 2–1 BEA"
    core::Date start;
    std::string homeName;
    std::string awayName;
    std::optional<std::string> clock; // the game clock now, while it runs

    bool operator==(const ScoreGame&) const = default;
};

// Live scores of the user's teams. This object stands in where no signal hub runs: no game is
// live or coming up.
class Scores {
public:
    virtual ~Scores() = default;
    // The games being played now, with their clocks at `now`.
    virtual std::vector<ScoreGame> liveGames(core::Date /*now*/) const { return {}; }
    // The games coming up, soonest first.
    virtual std::vector<ScoreGame> upcomingGames() const { return {}; }
};

} // namespace kobble::app
