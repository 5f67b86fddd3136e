#include "service/web/scores/FootballData.hpp"

#include "core/codec/Json.hpp"
#include "service/web/scores/UpstreamJson.hpp"
#include "service/web/scores/UtcTimes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

namespace kobble::service::web::scores {

namespace {

struct FdTeam {
    std::optional<std::int64_t> id; // none while a cup's draw has not named the team
    std::optional<std::string> name;
    std::optional<std::string> shortName;
    std::optional<std::string> tla;
    std::optional<std::string> clubColors;

    template <class Self = FdTeam>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("shortName", &Self::shortName), core::field("tla", &Self::tla),
                            core::field("clubColors", &Self::clubColors));
    }
};

struct FdPair {
    std::optional<std::int64_t> home;
    std::optional<std::int64_t> away;

    template <class Self = FdPair>
    static constexpr auto fields() {
        return core::fields(core::field("home", &Self::home), core::field("away", &Self::away));
    }
};

struct FdScore {
    std::optional<std::string> duration; // "REGULAR", "EXTRA_TIME", "PENALTY_SHOOTOUT"
    std::optional<FdPair> fullTime;      // the running score
    std::optional<FdPair> regularTime;
    std::optional<FdPair> extraTime;
    std::optional<FdPair> penalties;

    template <class Self = FdScore>
    static constexpr auto fields() {
        return core::fields(core::field("duration", &Self::duration), core::field("fullTime", &Self::fullTime),
                            core::field("regularTime", &Self::regularTime), core::field("extraTime", &Self::extraTime),
                            core::field("penalties", &Self::penalties));
    }
};

struct FdCompetition {
    std::optional<std::string> code;

    template <class Self = FdCompetition>
    static constexpr auto fields() { return core::fields(core::field("code", &Self::code)); }
};

struct FdMatch {
    std::int64_t id = 0;
    std::string utcDate;
    std::string status;
    std::optional<std::int64_t> minute;
    std::optional<FdCompetition> competition;
    FdTeam homeTeam;
    FdTeam awayTeam;
    FdScore score;

    template <class Self = FdMatch>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("utcDate", &Self::utcDate),
                            core::field("status", &Self::status), core::field("minute", &Self::minute),
                            core::field("competition", &Self::competition), core::field("homeTeam", &Self::homeTeam),
                            core::field("awayTeam", &Self::awayTeam), core::field("score", &Self::score));
    }
};

struct FdMatches {
    std::vector<FdMatch> matches;

    template <class Self = FdMatches>
    static constexpr auto fields() { return core::fields(core::field("matches", &Self::matches)); }
};

struct FdTeams {
    std::vector<FdTeam> teams;

    template <class Self = FdTeams>
    static constexpr auto fields() { return core::fields(core::field("teams", &Self::teams)); }
};

struct FdStandingRow {
    std::int64_t position = 0;
    FdTeam team;
    std::int64_t points = 0;

    template <class Self = FdStandingRow>
    static constexpr auto fields() {
        return core::fields(core::field("position", &Self::position), core::field("team", &Self::team),
                            core::field("points", &Self::points));
    }
};

struct FdStanding {
    std::string type; // "TOTAL", "HOME", "AWAY"
    std::optional<std::string> group;
    std::vector<FdStandingRow> table;

    template <class Self = FdStanding>
    static constexpr auto fields() {
        return core::fields(core::field("type", &Self::type), core::field("group", &Self::group),
                            core::field("table", &Self::table));
    }
};

struct FdStandings {
    std::vector<FdStanding> standings;

    template <class Self = FdStandings>
    static constexpr auto fields() { return core::fields(core::field("standings", &Self::standings)); }
};

} // namespace
} // namespace kobble::service::web::scores

KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdTeam);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdPair);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdScore);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdCompetition);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdMatch);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdMatches);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdTeams);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdStandingRow);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdStanding);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::FdStandings);

namespace kobble::service::web::scores {

namespace {

constexpr double kDay = 86'400;

std::string fdId(std::int64_t id) { return fmt::format("fd-{}", id); }

// A team the upstream names: its id and name at least.
std::optional<TeamForm> fdTeam(const FdTeam& team) {
    if (!team.id || !team.name) return std::nullopt;
    const std::string shortName = team.shortName.value_or(*team.name);
    return TeamForm{.id = fdId(*team.id), .name = *team.name, .shortName = shortName,
                    .tla = team.tla.value_or(threeLetters(shortName)), .colors = team.clubColors};
}

std::optional<std::string> statusOf(const std::string& status) {
    static const std::map<std::string, std::string, std::less<>> statuses{
        {"SCHEDULED", "scheduled"}, {"TIMED", "scheduled"}, {"IN_PLAY", "live"},       {"LIVE", "live"},
        {"PAUSED", "halftime"},     {"FINISHED", "final"},  {"AWARDED", "final"},      {"POSTPONED", "postponed"},
        {"SUSPENDED", "postponed"}, {"CANCELLED", "postponed"},
    };
    const auto found = statuses.find(status);
    if (found == statuses.end()) return std::nullopt;
    return found->second;
}

ScoreForm pairOf(const std::optional<FdPair>& pair) {
    if (!pair) return {};
    return {pair->home.value_or(0), pair->away.value_or(0)};
}

// Goals counted in two parts, added without overflowing: a sum past 64 bits is the largest there is.
std::int64_t goalsOf(std::int64_t regular, std::int64_t extra) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(regular, extra, &sum)) return sum;
    return extra < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// The goals of play; a shoot-out's are told apart.
ScoreForm playedScore(const FdScore& score) {
    if (score.penalties && score.regularTime) {
        const ScoreForm regular = pairOf(score.regularTime), extra = pairOf(score.extraTime);
        // Saturated: an upstream's absurd count is a score past the bounds, which the answer
        // leaves out, never an overflow.
        return {goalsOf(regular.home, extra.home), goalsOf(regular.away, extra.away)};
    }
    return pairOf(score.fullTime);
}

std::optional<std::string> periodOf(const FdMatch& match) {
    if (match.status != "IN_PLAY" && match.status != "PAUSED") return std::nullopt;
    if (match.score.duration == "PENALTY_SHOOTOUT") return "Pens";
    if (match.score.duration == "EXTRA_TIME") return "ET";
    return std::nullopt;
}

// The asked league the match is of; none for another.
const ScoresLeague* leagueOf(std::span<const ScoresLeague> leagues, const FdMatch& match) {
    const std::optional<std::string> code = match.competition ? match.competition->code : std::nullopt;
    // A competition's own list may name it only at its top.
    if (!code) return leagues.size() == 1 ? &leagues.front() : nullptr;
    const auto found = std::ranges::find(leagues, *code, &ScoresLeague::feedCode);
    return found == leagues.end() ? nullptr : &*found;
}

} // namespace

FootballData::FootballData(std::string base, std::string key, std::function<core::Date()> now)
    : base_(std::move(base)), key_(std::move(key)), now_(std::move(now)) {}

UpstreamRequest FootballData::asking(std::string url) const { return {std::move(url), {{"X-Auth-Token", key_}}}; }

std::vector<UpstreamRequest> FootballData::nearGames(std::span<const ScoresLeague> leagues, int daysAhead) const {
    // From yesterday, for a game that began before midnight (UTC) and is still on.
    std::string codes;
    for (const ScoresLeague& league : leagues) codes += (codes.empty() ? "" : ",") + league.feedCode;
    const core::Date now = now_();
    return {asking(fmt::format("{}/v4/matches?competitions={}&dateFrom={}&dateTo={}", base_, codes,
                               utcDay(now.adding(-kDay)), utcDay(now.adding(daysAhead * kDay))))};
}

UpstreamRequest FootballData::seasonGames(const ScoresLeague& league) const {
    return asking(fmt::format("{}/v4/competitions/{}/matches", base_, league.feedCode));
}
UpstreamRequest FootballData::teams(const ScoresLeague& league) const {
    return asking(fmt::format("{}/v4/competitions/{}/teams", base_, league.feedCode));
}
UpstreamRequest FootballData::table(const ScoresLeague& league) const {
    return asking(fmt::format("{}/v4/competitions/{}/standings", base_, league.feedCode));
}

std::expected<std::vector<GameForm>, LeagueFeed::Read>
FootballData::readGames(std::span<const ScoresLeague> leagues, std::span<const std::string> bodies) const {
    if (bodies.size() != 1) return std::unexpected(std::string("football-data: one answer for the leagues"));
    auto read = upstreamJson<FdMatches>(bodies.front(), "football-data matches");
    if (!read) return std::unexpected(std::move(read.error()));
    std::vector<GameForm> games;
    for (const FdMatch& match : read->matches) {
        const ScoresLeague* league = leagueOf(leagues, match);
        const auto start = utcSeconds(match.utcDate);
        if (!start) return std::unexpected(fmt::format("football-data: the kick-off \"{}\" is no UTC time", match.utcDate));
        auto home = fdTeam(match.homeTeam), away = fdTeam(match.awayTeam);
        auto status = statusOf(match.status);
        if (!league || !home || !away || !status) continue;
        GameForm game{.id = fdId(match.id), .league = league->code, .start = *start, .status = *std::move(status),
                      .minute = match.minute, .period = periodOf(match), .home = *std::move(home),
                      .away = *std::move(away), .score = playedScore(match.score)};
        if (match.score.penalties) game.pens = pairOf(match.score.penalties);
        games.push_back(std::move(game));
    }
    return games;
}

std::expected<std::vector<TeamForm>, LeagueFeed::Read> FootballData::readTeams(const std::string& body) const {
    auto read = upstreamJson<FdTeams>(body, "football-data teams");
    if (!read) return std::unexpected(std::move(read.error()));
    std::vector<TeamForm> teams;
    for (const FdTeam& team : read->teams)
        if (auto form = fdTeam(team)) teams.push_back(*std::move(form));
    return teams;
}

std::expected<std::vector<TableRowForm>, LeagueFeed::Read> FootballData::readTable(const std::string& body) const {
    auto read = upstreamJson<FdStandings>(body, "football-data standings");
    if (!read) return std::unexpected(std::move(read.error()));
    std::vector<TableRowForm> table;
    for (const FdStanding& standing : read->standings) {
        if (standing.type != "TOTAL") continue;
        for (const FdStandingRow& row : standing.table) {
            const auto team = fdTeam(row.team);
            if (!team) continue;
            table.push_back({.id = team->id, .name = team->shortName, .rank = row.position, .points = row.points,
                             .group = standing.group});
        }
    }
    return table;
}

} // namespace kobble::service::web::scores
