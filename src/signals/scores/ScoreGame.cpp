/*
 * Merges newly read games into the held ones by id.
 */
#include "signals/scores/ScoreGame.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>

KOBBLE_CODEC_DEFINE(kobble::signals::ScoreGame::Score);
KOBBLE_CODEC_DEFINE(kobble::signals::ScoreGame);

namespace kobble::signals {

std::vector<ScoreGame> ScoreGame::merged(std::vector<ScoreGame> games,
                                         const std::vector<ScoreGame>& incoming) {
    // The search also covers games appended earlier in this loop, so when an id comes twice in
    // `incoming`, the later game replaces the earlier.
    for (const auto& game : incoming) {
        const auto same = std::ranges::find(games, game.id, &ScoreGame::id);
        if (same == games.end()) {
            games.push_back(game);
        } else {
            *same = game;
        }
    }
    return games;
}

} // namespace kobble::signals
