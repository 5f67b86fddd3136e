#pragma once

#include "signals/scores/ScoreGame.hpp"
#include "signals/scores/ScoreMoment.hpp"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::signals {

// Which games the user follows, and what changed between two readings of the feed.
//
// `followed` holds team ids and single games written "game:" and the game's id; `names` holds
// name keys of followed teams; `skipped` holds ids of games the user skipped.
struct ScoreDiff {
    using Keys = std::set<std::string, std::less<>>;

    // Goal moments one side can make in one reading. A feed that jumps further (a score of 1e12)
    // gets the first ones told, never a loop over the whole rise.
    static constexpr std::int64_t maxGoalsPerReading = 20;

    // A team name folded for comparison: case and accents dropped, split into runs of letters and
    // digits, the club words "fc", "afc", "cf" and "sc" left out, joined by single spaces.
    static std::string nameKey(std::string_view name);
    static bool follows(const Keys& followed, const ScoreGame& game, const Keys& names, const Keys& skipped);
    // The moments to tell for the followed games of `now` that `old` already held, in the order
    // of `now`: kick-off, home goals, away goals, cards, the half-time change, full time.
    static std::vector<ScoreMoment> moments(const std::vector<ScoreGame>& old, const std::vector<ScoreGame>& now,
                                            const Keys& followed, const Keys& names, const Keys& skipped);
};

} // namespace kobble::signals
