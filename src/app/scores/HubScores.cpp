#include "app/scores/HubScores.hpp"

#include "app/services/SignalHub.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

using Status = signals::ScoreGame::Status;

ScoreGame told(const signals::ScoreGame& game, std::optional<std::string> clock) {
    return {.scoreline = game.scoreline(),
            .start = game.startDate(),
            .homeName = game.home.shortName,
            .awayName = game.away.shortName,
            .clock = std::move(clock)};
}

} // namespace

std::vector<ScoreGame> HubScores::liveGames(core::Date now) const {
    std::vector<ScoreGame> live;
    for (const signals::ScoreGame& game : hub_->snapshot().games)
        if (game.status == Status::live || game.status == Status::halftime) live.push_back(told(game, game.clock(now)));
    return live;
}

std::vector<ScoreGame> HubScores::upcomingGames() const {
    std::vector<ScoreGame> upcoming;
    for (const signals::ScoreGame& game : hub_->snapshot().games)
        if (game.status == Status::scheduled) upcoming.push_back(told(game, std::nullopt));
    std::ranges::stable_sort(upcoming, {}, [](const ScoreGame& game) { return game.start; });
    return upcoming;
}

} // namespace kobble::app
