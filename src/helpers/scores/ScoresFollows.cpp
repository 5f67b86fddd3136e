/*
 * Reads the followed teams and games out of one stored setting and prepares edited copies of it.
 * Every edit decodes a list, changes it and passes the encoded text through one storing step,
 * which refuses a text that is too long. The held setting itself is never changed, so an edit
 * takes effect only when the caller stores the result and builds a new object from it.
 */
#include "helpers/scores/ScoresFollows.hpp"

#include "signals/scores/ScoreGame.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

FollowedGame entryOf(const signals::ScoreGame& game, std::optional<bool> picked) {
    return {.id = game.id, .league = game.league, .title = ScoresFollows::title(game), .start = game.start, .picked = picked};
}

// An absent flag means a featured follow, as both kinds share the "games" list.
bool isPicked(const FollowedGame& game) { return game.picked.value_or(false); }

} // namespace

std::string ScoresFollows::title(const signals::ScoreGame& game) {
    return game.home.shortName + " vs " + game.away.shortName;
}

std::string ScoresFollows::option(const std::string& id) const {
    const auto found = setting_.options.find(id);
    // An option never stored reads as an empty list.
    return found == setting_.options.end() ? "[]" : found->second;
}

std::vector<FollowedGame> ScoresFollows::current(const std::string& id, core::Date now) const {
    std::vector<FollowedGame> games = FollowedGame::decode(option(id));
    std::erase_if(games, [now](const FollowedGame& game) { return !game.isCurrent(now); });
    return games;
}

std::optional<HelperSetting> ScoresFollows::storing(const std::string& id, std::string text) const {
    // Checked before the copy is made; a text of exactly the limit is kept.
    if (text.size() > followsMaxBytes) return std::nullopt;
    HelperSetting setting = setting_;
    setting.options[id] = std::move(text);
    return setting;
}

std::vector<FollowedTeam> ScoresFollows::teamsNow() const {
    std::vector<FollowedTeam> teams = allTeams();
    // Only the returned list is cut; the stored one keeps its later teams.
    if (teams.size() > teamsUsed) teams.resize(teamsUsed);
    return teams;
}

std::vector<FollowedTeam> ScoresFollows::allTeams() const { return FollowedTeam::decode(option("teams")); }

std::vector<FollowedGame> ScoresFollows::skipped(core::Date now) const { return current("skipped", now); }

std::vector<FollowedGame> ScoresFollows::picked(core::Date now) const {
    std::vector<FollowedGame> games = current("games", now);
    std::erase_if(games, [](const FollowedGame& game) { return !isPicked(game); });
    return games;
}

bool ScoresFollows::isFollowing(const FeaturedGame& game) const {
    const std::vector<FollowedGame> games = FollowedGame::decode(option("games"));
    return std::ranges::find(games, game.id, &FollowedGame::id) != games.end();
}

std::optional<HelperSetting> ScoresFollows::settingSkipped(const signals::ScoreGame& game, bool skipped,
                                                           core::Date now) const {
    std::vector<FollowedGame> games = this->skipped(now);
    // Removing the old entry first keeps a game skipped twice from being listed twice, and is all
    // that ending a skip needs.
    std::erase_if(games, [&game](const FollowedGame& entry) { return entry.id == game.id; });
    if (skipped) games.push_back(entryOf(game, std::nullopt));
    return storing("skipped", FollowedGame::encode(games));
}

std::optional<HelperSetting> ScoresFollows::picking(const signals::ScoreGame& game, core::Date now) const {
    // Outdated picks do not count: with ten stored and one too old, nine remain and a new pick is
    // taken.
    if (picked(now).size() >= mostPicked) return std::nullopt;
    // Starts from the whole current list, so featured follows survive the rewrite.
    std::vector<FollowedGame> games = current("games", now);
    games.push_back(entryOf(game, true));
    return storing("games", FollowedGame::encode(games));
}

std::optional<HelperSetting> ScoresFollows::unpicking(const std::string& id, core::Date now) const {
    std::vector<FollowedGame> games = current("games", now);
    // Matches by id alone; an unknown id still gives a setting, with outdated entries dropped.
    std::erase_if(games, [&id](const FollowedGame& entry) { return entry.id == id; });
    return storing("games", FollowedGame::encode(games));
}

std::optional<HelperSetting> ScoresFollows::togglingFollow(const FeaturedGame& game, bool on, core::Date now) const {
    std::vector<FollowedGame> games = current("games", now);
    // The stored list decides the direction: a game found is removed, a game not found is added
    // without the picked flag.
    if (const auto found = std::ranges::find(games, game.id, &FollowedGame::id); found != games.end())
        games.erase(found);
    else
        games.push_back({.id = game.id, .league = game.league, .title = game.title, .start = game.start});
    auto setting = storing("games", FollowedGame::encode(games));
    // Removing the last game leaves the switch as it was, and a helper already on is not touched.
    if (setting && !games.empty() && !on) setting->on = true;
    return setting;
}

std::optional<HelperSetting> ScoresFollows::withTeams(const std::vector<FollowedTeam>& teams) const {
    return storing("teams", FollowedTeam::encode(teams));
}

} // namespace kobble::helpers
