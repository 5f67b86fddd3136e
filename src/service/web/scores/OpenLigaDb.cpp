#include "service/web/scores/OpenLigaDb.hpp"

#include "core/codec/Json.hpp"
#include "service/web/scores/UpstreamJson.hpp"
#include "service/web/scores/UtcTimes.hpp"

#include <fmt/format.h>

namespace kobble::service::web::scores {

namespace {

struct OlTeam {
    std::int64_t teamId = 0;
    std::string teamName;
    std::optional<std::string> shortName;

    template <class Self = OlTeam>
    static constexpr auto fields() {
        return core::fields(core::field("teamId", &Self::teamId), core::field("teamName", &Self::teamName),
                            core::field("shortName", &Self::shortName));
    }
};

struct OlResult {
    std::int64_t pointsTeam1 = 0;
    std::int64_t pointsTeam2 = 0;
    std::int64_t resultTypeID = 0; // 2: the final result

    template <class Self = OlResult>
    static constexpr auto fields() {
        return core::fields(core::field("pointsTeam1", &Self::pointsTeam1),
                            core::field("pointsTeam2", &Self::pointsTeam2),
                            core::field("resultTypeID", &Self::resultTypeID));
    }
};

struct OlGoal {
    std::int64_t scoreTeam1 = 0; // the score after the goal
    std::int64_t scoreTeam2 = 0;
    std::optional<std::int64_t> matchMinute;
    std::optional<std::string> goalGetterName;
    std::optional<bool> isPenalty;
    std::optional<bool> isOwnGoal;

    template <class Self = OlGoal>
    static constexpr auto fields() {
        return core::fields(core::field("scoreTeam1", &Self::scoreTeam1), core::field("scoreTeam2", &Self::scoreTeam2),
                            core::field("matchMinute", &Self::matchMinute),
                            core::field("goalGetterName", &Self::goalGetterName),
                            core::field("isPenalty", &Self::isPenalty), core::field("isOwnGoal", &Self::isOwnGoal));
    }
};

struct OlMatch {
    std::int64_t matchID = 0;
    std::string matchDateTimeUTC;
    OlTeam team1;
    OlTeam team2;
    bool matchIsFinished = false;
    std::optional<std::vector<OlResult>> matchResults;
    std::optional<std::vector<OlGoal>> goals;

    template <class Self = OlMatch>
    static constexpr auto fields() {
        return core::fields(core::field("matchID", &Self::matchID),
                            core::field("matchDateTimeUTC", &Self::matchDateTimeUTC),
                            core::field("team1", &Self::team1), core::field("team2", &Self::team2),
                            core::field("matchIsFinished", &Self::matchIsFinished),
                            core::field("matchResults", &Self::matchResults), core::field("goals", &Self::goals));
    }
};

struct OlTableRow {
    std::int64_t teamInfoId = 0;
    std::string teamName;
    std::optional<std::string> shortName;
    std::int64_t points = 0;

    template <class Self = OlTableRow>
    static constexpr auto fields() {
        return core::fields(core::field("teamInfoId", &Self::teamInfoId), core::field("teamName", &Self::teamName),
                            core::field("shortName", &Self::shortName), core::field("points", &Self::points));
    }
};

} // namespace
} // namespace kobble::service::web::scores

KOBBLE_CODEC_LOCAL(kobble::service::web::scores::OlTeam);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::OlResult);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::OlGoal);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::OlMatch);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::OlTableRow);

namespace kobble::service::web::scores {

namespace {

constexpr std::int64_t kFinalResult = 2;

std::string oldbId(std::int64_t id) { return fmt::format("oldb-{}", id); }


// The goals in order, each on the side whose score it raised.
std::vector<EventForm> eventsOf(const std::vector<OlGoal>& goals) {
    std::vector<EventForm> events;
    ScoreForm before;
    for (const OlGoal& goal : goals) {
        const bool home = goal.scoreTeam1 > before.home;
        if (home == (goal.scoreTeam2 > before.away)) continue; // no side's score rose by it alone
        EventForm event{.type = "goal", .side = home ? "home" : "away", .player = goal.goalGetterName.value_or(""),
                        .minute = goal.matchMinute.value_or(0)};
        if (goal.isOwnGoal.value_or(false)) event.detail = "ownGoal";
        else if (goal.isPenalty.value_or(false)) event.detail = "penalty";
        events.push_back(std::move(event));
        before = {goal.scoreTeam1, goal.scoreTeam2};
    }
    return events;
}

// The final result once there is one, else the score after the latest goal.
ScoreForm scoreOf(const OlMatch& match) {
    for (const OlResult& result : match.matchResults.value_or(std::vector<OlResult>{}))
        if (result.resultTypeID == kFinalResult) return {result.pointsTeam1, result.pointsTeam2};
    if (match.goals && !match.goals->empty()) return {match.goals->back().scoreTeam1, match.goals->back().scoreTeam2};
    return {};
}

} // namespace

OpenLigaDb::OpenLigaDb(std::string base, std::function<core::Date()> now) : base_(std::move(base)), now_(std::move(now)) {}

std::string OpenLigaDb::shortOf(std::int64_t teamId, const std::string& name,
                                const std::optional<std::string>& shortName) const {
    const std::scoped_lock lock(shortNamesLock_);
    if (shortName && !shortName->empty()) return shortNames_[teamId] = *shortName;
    const auto known = shortNames_.find(teamId);
    return known != shortNames_.end() ? known->second : name;
}

TeamForm OpenLigaDb::teamOf(std::int64_t teamId, const std::string& name, const std::optional<std::string>& shortName) const {
    std::string known = shortOf(teamId, name, shortName);
    return {.id = oldbId(teamId), .name = name, .shortName = known, .tla = threeLetters(known)};
}

std::vector<UpstreamRequest> OpenLigaDb::nearGames(std::span<const ScoresLeague> leagues, int) const {
    // A league's current round: the one being played, else the next.
    std::vector<UpstreamRequest> requests;
    for (const ScoresLeague& league : leagues) requests.push_back({fmt::format("{}/getmatchdata/{}", base_, league.feedCode), {}});
    return requests;
}

UpstreamRequest OpenLigaDb::ofSeason(std::string_view method, const ScoresLeague& league) const {
    const YearMonth today = utcYearMonth(now_());
    const int season = today.month >= 7 ? today.year : today.year - 1;
    return {fmt::format("{}/{}/{}/{}", base_, method, league.feedCode, season), {}};
}

UpstreamRequest OpenLigaDb::seasonGames(const ScoresLeague& league) const { return ofSeason("getmatchdata", league); }
UpstreamRequest OpenLigaDb::teams(const ScoresLeague& league) const { return ofSeason("getavailableteams", league); }
UpstreamRequest OpenLigaDb::table(const ScoresLeague& league) const { return ofSeason("getbltable", league); }

std::expected<std::vector<GameForm>, LeagueFeed::Read>
OpenLigaDb::readGames(std::span<const ScoresLeague> leagues, std::span<const std::string> bodies) const {
    if (bodies.size() != leagues.size()) return std::unexpected(std::string("openligadb: one answer a league"));
    const double now = now_().secondsSince1970;
    std::vector<GameForm> games;
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        auto matches = upstreamJson<std::vector<OlMatch>>(bodies[i], "openligadb matches");
        if (!matches) return std::unexpected(std::move(matches.error()));
        for (const OlMatch& match : *matches) {
            const auto start = utcSeconds(match.matchDateTimeUTC);
            if (!start) return std::unexpected(fmt::format("openligadb: the kick-off \"{}\" is no UTC time", match.matchDateTimeUTC));
            games.push_back({.id = oldbId(match.matchID), .league = leagues[i].code, .start = *start,
                             .status = match.matchIsFinished ? "final" : *start <= now ? "live" : "scheduled",
                             .home = teamOf(match.team1.teamId, match.team1.teamName, match.team1.shortName),
                             .away = teamOf(match.team2.teamId, match.team2.teamName, match.team2.shortName), .score = scoreOf(match),
                             .events = eventsOf(match.goals.value_or(std::vector<OlGoal>{}))});
        }
    }
    return games;
}

std::expected<std::vector<TeamForm>, LeagueFeed::Read> OpenLigaDb::readTeams(const std::string& body) const {
    auto teams = upstreamJson<std::vector<OlTeam>>(body, "openligadb teams");
    if (!teams) return std::unexpected(std::move(teams.error()));
    std::vector<TeamForm> forms;
    for (const OlTeam& team : *teams) forms.push_back(teamOf(team.teamId, team.teamName, team.shortName));
    return forms;
}

std::expected<std::vector<TableRowForm>, LeagueFeed::Read> OpenLigaDb::readTable(const std::string& body) const {
    auto rows = upstreamJson<std::vector<OlTableRow>>(body, "openligadb table");
    if (!rows) return std::unexpected(std::move(rows.error()));
    std::vector<TableRowForm> table;
    for (const OlTableRow& row : *rows)
        table.push_back({.id = oldbId(row.teamInfoId), .name = shortOf(row.teamInfoId, row.teamName, row.shortName),
                         .rank = static_cast<std::int64_t>(table.size()) + 1, .points = row.points});
    return table;
}

} // namespace kobble::service::web::scores
