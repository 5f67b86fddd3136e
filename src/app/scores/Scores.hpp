#pragma once

#include "core/time/Date.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A game of the user's teams as the spoken score reads it.
struct SpokenGame {
    std::string scoreline; // "LIO 2–1 BEA"
    core::Date start;
    std::string homeName;
    std::string awayName;
    std::optional<std::string> clock; // the game clock now, while it runs

    bool operator==(const SpokenGame&) const = default;
};

// The lists the scores service answers with under its base address; those of one league carry it
// as the query item "league".
enum class ScoresList { leagues, featured, fixtures, teams, standings };

// An answer of the scores service: its HTTP status and body.
struct ScoresReply {
    int status = 0;
    std::string body;
    // The seconds a busy answer asks to wait, when it says.
    std::optional<double> retryAfter{};
    bool operator==(const ScoresReply&) const = default;
};

// Live scores of the user's teams and the service's lists. This object stands in where no signal
// hub runs and no service is configured: no game is live or coming up, and no list answers.
class Scores {
public:
    virtual ~Scores();
    // The games being played now, with their clocks at `now`.
    virtual std::vector<SpokenGame> liveGames(core::Date /*now*/) const { return {}; }
    // The games coming up, soonest first.
    virtual std::vector<SpokenGame> upcomingGames() const { return {}; }
    // Whether a service is there to answer `fetch` and `fetchTeams`: without one the sports app
    // and the team pickers say so rather than ask and fail.
    virtual bool listsTeams() const { return false; }
    // Asks the service for a league's teams; `done` runs once, on the main thread, with the
    // answer, or none when none came.
    virtual void fetchTeams(const std::string& /*league*/, std::function<void(std::optional<ScoresReply>)> done) {
        done(std::nullopt);
    }
    // Asks for one of the service's lists, as `fetchTeams` asks for the teams.
    virtual void fetch(ScoresList /*list*/, const std::optional<std::string>& /*league*/,
                       std::function<void(std::optional<ScoresReply>)> done) {
        done(std::nullopt);
    }
};

} // namespace kobble::app
