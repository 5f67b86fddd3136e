/*
 * Reads the scores service's list answers into checked rows. Each reader passes the body through
 * the same two steps: first it is bounded, parsed and its one list taken out, then every item is
 * checked and its compared texts are composed in place. The first failure at either step refuses
 * the whole answer, with an error that says where and why, so a caller gets a full list or none of
 * it. Nothing is kept between calls.
 */
#include "helpers/scores/ScoresAnswers.hpp"

#include "content/text/CanonicalText.hpp"
#include "core/codec/Json.hpp"
#include "signals/scores/ScoresFeed.hpp"

#include <fmt/format.h>

#include <limits>

KOBBLE_CODEC_DEFINE(kobble::helpers::StandingsRow);
KOBBLE_CODEC_DEFINE(kobble::helpers::TeamColorsRow);

namespace kobble::helpers {

namespace {

// Each of these documents names the single key its answer keeps its list under. They exist only
// for decoding, and the list is moved out of them at once.
struct LeaguesDocument {
    std::vector<ScoreLeague> leagues;
    template <class Self = LeaguesDocument>
    static constexpr auto fields() { return core::fields(core::field("leagues", &Self::leagues)); }
};
struct FeaturedDocument {
    std::vector<FeaturedGame> games;
    template <class Self = FeaturedDocument>
    static constexpr auto fields() { return core::fields(core::field("games", &Self::games)); }
};
struct TeamColorsDocument {
    std::vector<TeamColorsRow> teams;
    template <class Self = TeamColorsDocument>
    static constexpr auto fields() { return core::fields(core::field("teams", &Self::teams)); }
};
struct StandingsDocument {
    std::vector<StandingsRow> table;
    template <class Self = StandingsDocument>
    static constexpr auto fields() { return core::fields(core::field("table", &Self::table)); }
};

} // namespace
} // namespace kobble::helpers

// The codecs are declared outside the namespace, like the public ones above. Types of the unnamed
// namespace can still be reached through the enclosing one within this source.
KOBBLE_CODEC_LOCAL(kobble::helpers::LeaguesDocument);
KOBBLE_CODEC_LOCAL(kobble::helpers::FeaturedDocument);
KOBBLE_CODEC_LOCAL(kobble::helpers::StandingsDocument);
KOBBLE_CODEC_LOCAL(kobble::helpers::TeamColorsDocument);

namespace kobble::helpers {

namespace {

using Error = core::DecodeError;

// Returns the bare unexpected value, which converts to an expected of whatever list type the
// caller returns.
std::unexpected<Error> refused(std::string path, std::string why) {
    return std::unexpected(Error{std::move(path), std::move(why)});
}

// The document parsed within the bounds, its list of at most as many items as any answer holds.
template <class Document, class List>
std::expected<List, Error> bounded(std::string_view body, List Document::*list, std::string_view key) {
    // Size and depth are checked before decoding, so the decoder is not run on a body that breaks
    // either bound.
    if (auto failure = ScoresAnswerBounds::body(body)) return std::unexpected(*std::move(failure));
    auto read = core::decodeText<Document>(body);
    if (!read) return std::unexpected(std::move(read.error()));
    List items = std::move((*read).*list);
    // The number of items is known only after parsing. Exactly 2000 pass and 2001 are refused,
    // with the list's key as the error's path.
    if (items.size() > ScoresAnswerBounds::maxItems) return refused(std::string(key), "More items than an answer holds.");
    return items;
}

// Why an item is refused; none when it is kept, made ready to compare.
using Why = std::optional<std::string>;
// This and the next function give both outcomes the same type. A lambda without a written return
// type needs that, since its returns must all agree.
Why outside(std::string why) { return why; }
Why fine() { return std::nullopt; }

// Runs the check on each item in order and stops at the first reason given. The check receives the
// item itself, not a copy, so it can also rewrite its texts. A refusal of the third game is
// reported at "games[2]".
template <class Item, class Check>
std::expected<std::vector<Item>, Error> eachItem(std::expected<std::vector<Item>, Error> items, std::string_view key,
                                                 Check check) {
    // A failure from the parsing step passes through with its own path and message.
    if (!items) return items;
    for (std::size_t i = 0; i < items->size(); ++i)
        if (Why why = check((*items)[i])) return refused(fmt::format("{}[{}]", key, i), *std::move(why));
    return items;
}

// The fields are 64 bits wide, so a number such as 3000000000 can be held there and is refused
// here, being above 2147483647.
bool int32Fits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

std::optional<Error> ScoresAnswerBounds::body(std::string_view body) {
    // Size comes first, so the depth scan below never runs over more than 2 MiB.
    if (body.size() > maxBytes) return Error{"", "The answer is too large."};
    // A body nested exactly 16 deep passes; 17 is refused.
    if (core::jsonNestingDepth(body, maxDepth) > maxDepth) return Error{"", "The answer nests too deep."};
    return std::nullopt;
}

std::expected<std::vector<ScoreLeague>, Error> ScoresAnswers::leagues(std::string_view body) {
    return eachItem(bounded(body, &LeaguesDocument::leagues, "leagues"), "leagues", [](ScoreLeague& league) {
        using B = ScoresAnswerBounds;
        // A code is required because leagues are looked up by it. The name may be empty, and an
        // absent region or country fits.
        if (league.code.empty() || !B::fits(league.code) || !B::fits(league.name) || !B::fits(league.sport) ||
            !B::fits(league.region) || !B::fits(league.country))
            return outside("The league is not one the service sends.");
        // Composed only after the bounds are checked, so the limit applies to the bytes as sent.
        league.code = content::canonicalText(league.code);
        league.name = content::canonicalText(league.name);
        return fine();
    });
}

std::expected<std::vector<FeaturedGame>, Error> ScoresAnswers::featured(std::string_view body) {
    return eachItem(bounded(body, &FeaturedDocument::games, "games"), "games", [](FeaturedGame& game) {
        using B = ScoresAnswerBounds;
        // The start must lie from 0 to 4e9 seconds, both ends included.
        if (game.id.empty() || !B::fits(game.id) || !B::fits(game.league) || !B::fits(game.title) ||
            !B::startFits(game.start))
            return outside("The game is not one the service sends.");
        game.id = content::canonicalText(game.id);
        game.league = content::canonicalText(game.league);
        return fine();
    });
}

// A season's fixtures outnumber the live games one reading holds, so each game is checked against
// the live bounds on its own.
std::expected<std::vector<signals::ScoreGame>, Error> ScoresAnswers::fixtures(std::string_view body) {
    return eachItem(bounded(body, &signals::ScoresResponse::games, "games"), "games", [](signals::ScoreGame& game) {
        // A list of this one game is checked, and only the failure's message is kept, since the
        // loop supplies the path with the game's place in the full answer.
        if (auto failure = signals::ScoreBounds::check({game})) return outside(std::move(failure->message));
        if (!ScoresAnswerBounds::startFits(game.start)) return outside("The kick-off is out of range.");
        // Both teams are changed through pointers, so the composed ids and names land in the game
        // itself.
        for (signals::ScoreTeam* team : {&game.home, &game.away}) {
            team->id = content::canonicalText(team->id);
            team->name = content::canonicalText(team->name);
        }
        return fine();
    });
}

std::expected<std::vector<StandingsRow>, Error> ScoresAnswers::standings(std::string_view body) {
    return eachItem(bounded(body, &StandingsDocument::table, "table"), "table", [](StandingsRow& row) {
        using B = ScoresAnswerBounds;
        // Unlike a league's code or a game's id, an empty id is accepted here. Rank and points may
        // be negative as long as they fit 32 bits.
        if (!B::fits(row.id) || !B::fits(row.name) || !B::fits(row.group) || !int32Fits(row.rank) ||
            !int32Fits(row.points))
            return outside("The row is not one the service sends.");
        row.id = content::canonicalText(row.id);
        row.name = content::canonicalText(row.name);
        return fine();
    });
}

std::expected<std::vector<TeamColorsRow>, Error> ScoresAnswers::teamColors(std::string_view body) {
    return eachItem(bounded(body, &TeamColorsDocument::teams, "teams"), "teams", [](TeamColorsRow& team) {
        // Only the length of the colours is checked; their form is left as sent, and absent
        // colours pass.
        if (!ScoresAnswerBounds::fits(team.id) || !ScoresAnswerBounds::fits(team.colors))
            return outside("The team is not one the service sends.");
        team.id = content::canonicalText(team.id);
        return fine();
    });
}

} // namespace kobble::helpers
