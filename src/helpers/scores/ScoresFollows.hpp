#pragma once

#include "core/time/Date.hpp"
#include "helpers/prefs/HelperSetting.hpp"
#include "helpers/scores/FollowedTeams.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kobble::signals {
struct ScoreGame;
}

namespace kobble::helpers {

// What the user follows in the scores helper's stored setting (not the catalogue's defaults), and
// the edits the sports app makes of it. A game counts while it kicked off less than 30 hours ago;
// an edit drops the older entries of the list it rewrites.
class ScoresFollows {
public:
    static constexpr std::size_t teamsUsed = 10;
    static constexpr std::size_t mostPicked = 10;

    explicit ScoresFollows(HelperSetting setting) : setting_(std::move(setting)) {}

    // The first ten followed teams, as the live scores use them.
    std::vector<FollowedTeam> teamsNow() const;
    std::vector<FollowedTeam> allTeams() const;
    std::vector<FollowedGame> skipped(core::Date now) const;
    std::vector<FollowedGame> picked(core::Date now) const;
    // Also for a picked game and for an entry too old to count that no edit dropped yet.
    bool isFollowing(const FeaturedGame& game) const;

    // Each edit gives the setting to store, or none when nothing may change: a pick beyond ten,
    // or a list longer than an option holds.
    std::optional<HelperSetting> settingSkipped(const signals::ScoreGame& game, bool skipped, core::Date now) const;
    std::optional<HelperSetting> picking(const signals::ScoreGame& game, core::Date now) const;
    std::optional<HelperSetting> unpicking(const std::string& id, core::Date now) const;
    // A non-empty list switches a helper that was off on (`on`: whether it is on now).
    std::optional<HelperSetting> togglingFollow(const FeaturedGame& game, bool on, core::Date now) const;
    std::optional<HelperSetting> withTeams(const std::vector<FollowedTeam>& teams) const;

    // "Harbour vs Hill": the short names of a feed game's teams.
    static std::string title(const signals::ScoreGame& game);

private:
    std::string option(const std::string& id) const;
    std::vector<FollowedGame> current(const std::string& id, core::Date now) const;
    std::optional<HelperSetting> storing(const std::string& id, std::string text) const;

    HelperSetting setting_;
};

} // namespace kobble::helpers
