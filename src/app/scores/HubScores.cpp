#include "app/scores/HubScores.hpp"

#include "app/signals/SignalSources.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <string_view>

namespace kobble::app {

namespace {

using Status = signals::ScoreGame::Status;

SpokenGame told(const signals::ScoreGame& game, std::optional<std::string> clock) {
    return {.scoreline = game.scoreline(),
            .start = game.startDate(),
            .homeName = game.home.shortName,
            .awayName = game.away.shortName,
            .clock = std::move(clock)};
}

// Every byte outside the unreserved set percent-encoded, as a query value must be; by its value,
// not through the process locale.
std::string queryValue(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0xF];
        }
    }
    return encoded;
}

} // namespace

std::string HubScores::teamsURL(const std::string& serviceBase, const std::string& league) {
    return listURL(serviceBase, ScoresList::teams, league);
}

std::string HubScores::listURL(const std::string& serviceBase, ScoresList list, const std::optional<std::string>& league) {
    static constexpr std::string_view paths[] = {"v1/scores/leagues", "v1/scores/featured", "v1/scores/fixtures",
                                                 "v1/scores/teams", "v1/scores/standings"};
    std::string url = serviceBase + (serviceBase.ends_with('/') ? "" : "/") + std::string(paths[static_cast<int>(list)]);
    if (league) url += "?league=" + queryValue(*league);
    return url;
}

void HubScores::fetch(ScoresList list, const std::optional<std::string>& league,
                      std::function<void(std::optional<ScoresReply>)> done) {
    if (!listsTeams()) return done(std::nullopt);
    get_(listURL(*serviceBase_, list, league), std::move(done));
}

bool HubScores::listsTeams() const { return get_ && serviceBase_; }

void HubScores::fetchTeams(const std::string& league, std::function<void(std::optional<ScoresReply>)> done) {
    if (!listsTeams()) return done(std::nullopt);
    get_(teamsURL(*serviceBase_, league), std::move(done));
}

std::vector<SpokenGame> HubScores::liveGames(core::Date now) const {
    std::vector<SpokenGame> live;
    for (const signals::ScoreGame& game : hub_->snapshot().games)
        if (game.status == Status::live || game.status == Status::halftime) live.push_back(told(game, game.clock(now)));
    return live;
}

std::vector<SpokenGame> HubScores::upcomingGames() const {
    std::vector<SpokenGame> upcoming;
    for (const signals::ScoreGame& game : hub_->snapshot().games)
        if (game.status == Status::scheduled) upcoming.push_back(told(game, std::nullopt));
    std::ranges::stable_sort(upcoming, {}, [](const SpokenGame& game) { return game.start; });
    return upcoming;
}

} // namespace kobble::app
