// The live scores service's answers and stream messages, read as the scores source reads them and
// merged and compared as it does: a hostile game may be refused, never loop or overflow. The same
// text is read as the league list the service sends and as the followed teams, games and favourite
// the scores helper keeps in its options, and as the service's featured games, fixtures and
// league table.

#include "FuzzCheck.hpp"
#include "core/codec/Json.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/LeagueGrouping.hpp"
#include "helpers/scores/ScoresAnswers.hpp"
#include "helpers/scores/TeamPalette.hpp"
#include "signals/scores/LiveScores.hpp"
#include "signals/scores/ScoresFeed.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace kobble::signals;

// Every team of the games followed, so each game is compared and published.
LiveScores::Settings following(const std::vector<ScoreGame>& games) {
    LiveScores::Settings settings{.pollURL = "http://scores.test/v1/scores", .leagues = {"PL"}};
    for (const ScoreGame& game : games) {
        settings.followed.insert(game.home.id);
        settings.followed.insert(game.away.id);
        settings.names.insert(ScoreDiff::nameKey(game.home.name));
    }
    return settings;
}

void clocks(const std::vector<ScoreGame>& games, double at) {
    for (const ScoreGame& game : games) {
        for (const double t : {at, game.start, game.start + 3600, -1e300, 1e300}) {
            const kobble::core::Date when{t};
            (void)game.clock(when);
            (void)game.estimatedClock(when);
            (void)game.ageMinutes(when);
            (void)game.phase(when);
        }
        (void)game.scoreline();
    }
}

} // namespace

// The helper's records of the same text: whatever reads is written again and reads back equal.
void follows(std::string_view text) {
    using namespace kobble::helpers;
    const auto teams = FollowedTeam::decode(text);
    kobble::fuzz::require(FollowedTeam::decode(FollowedTeam::encode(teams)) == teams, "followed teams read back");
    for (const FollowedTeam& team : teams) (void)TeamPalette::kit(team.name, team.colors);
    const auto games = FollowedGame::decode(text);
    kobble::fuzz::require(FollowedGame::decode(FollowedGame::encode(games)) == games, "followed games read back");
    if (const auto favorite = FavoriteTeam::decode(std::string(text)))
        kobble::fuzz::require(FavoriteTeam::decode(favorite->encoded()) == favorite, "the favourite reads back");
    if (const auto leagues = kobble::core::decodeText<std::vector<ScoreLeague>>(text))
        for (const ScoreLeague& league : *leagues) (void)LeagueGrouping::groups(*leagues, league.name);
}

// The service's lists: whatever is read lies within the bounds of an answer.
void lists(std::string_view text) {
    using namespace kobble::helpers;
    using kobble::fuzz::require;
    if (const auto leagues = ScoresAnswers::leagues(text)) {
        require(leagues->size() <= ScoresAnswerBounds::maxItems, "the leagues are bounded");
        for (const ScoreLeague& league : *leagues) (void)LeagueGrouping::groups(*leagues, league.name);
    }
    if (const auto featured = ScoresAnswers::featured(text))
        for (const FeaturedGame& game : *featured) require(ScoresAnswerBounds::startFits(game.start), "a featured kick-off");
    if (const auto fixtures = ScoresAnswers::fixtures(text)) {
        require(fixtures->size() <= ScoresAnswerBounds::maxItems, "the fixtures are bounded");
        clocks(*fixtures, 1'800'000'000);
    }
    if (const auto table = ScoresAnswers::standings(text))
        for (const StandingsRow& row : *table)
            require(row.rank >= INT32_MIN && row.rank <= INT32_MAX && row.points >= INT32_MIN && row.points <= INT32_MAX,
                    "a table's numbers are 32 bits");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = kobble::fuzz::textOf(data, size);
    follows(text);
    lists(text);
    const auto message = ScoresStreamMessage::read(text);
    const auto reply = ScoresResponse::read(text);
    const std::vector<ScoreGame> games = message ? message->games : reply ? reply->games : std::vector<ScoreGame>{};
    if (games.empty()) return 0;

    // From an empty start to the document's games, then from every game at 0-0 and scheduled.
    LiveScores live;
    (void)live.reconfigure(following(games));
    std::vector<ScoreGame> before = games;
    for (ScoreGame& game : before) {
        game.status = ScoreGame::Status::scheduled;
        game.score = {};
        game.events.reset();
    }
    (void)live.apply(before, true, 1'800'000'000);
    const auto merged = live.apply(games, !message || message->type != "update", 1'800'000'060);
    const std::size_t mostPerGame = 2 * static_cast<std::size_t>(ScoreDiff::maxGoalsPerReading) + ScoreBounds::maxEvents + 3;
    kobble::fuzz::require(merged.moments.size() <= games.size() * mostPerGame, "the moments of a reading are bounded");
    clocks(merged.games, 1'800'000'120);
    (void)live.listen(1, text, 1'800'000'180);
    return 0;
}
