/*
 * Decodes the two kinds of scores document, stream messages and HTTP responses, and holds them to
 * fixed bounds. Both read methods go through readBounded, which checks the size of the text,
 * decodes it, and then checks the games it carries. The first failure ends the reading and is
 * returned as a DecodeError, so a caller gets either a whole document within the bounds or none of
 * it.
 */
#include "signals/scores/ScoresFeed.hpp"

#include "core/codec/Json.hpp"

#include <fmt/format.h>

#include <initializer_list>

KOBBLE_CODEC_DEFINE(kobble::signals::ScoresStreamMessage);
KOBBLE_CODEC_DEFINE(kobble::signals::ScoresResponse);

namespace kobble::signals {

namespace {

// Lengths are counted in bytes, not characters, so accented letters in UTF-8 use up more of the
// limit.
bool textFits(std::initializer_list<const std::string*> texts) {
    for (const std::string* text : texts)
        if (text->size() > ScoreBounds::maxText) return false;
    return true;
}

bool optionalFits(const std::optional<std::string>& text) { return !text || text->size() <= ScoreBounds::maxText; }

// The limits themselves are allowed; a negative score is refused.
bool scoreFits(const ScoreGame::Score& score) {
    return score.home >= 0 && score.away >= 0 && score.home <= ScoreBounds::maxScore &&
           score.away <= ScoreBounds::maxScore;
}

bool minuteFits(std::int64_t minute) { return minute >= 0 && minute <= ScoreBounds::maxMinute; }

bool teamFits(const ScoreTeam& team) { return textFits({&team.id, &team.name, &team.shortName, &team.tla}); }

// Why the game lies outside the bounds; empty when it fits.
std::string outside(const ScoreGame& game) {
    if (!textFits({&game.id, &game.league}) || !optionalFits(game.sport) || !optionalFits(game.period) ||
        !teamFits(game.home) || !teamFits(game.away))
        return "A text is longer than the scores service sends.";
    if (!scoreFits(game.score) || (game.pens && !scoreFits(*game.pens))) return "A score is out of range.";
    if (game.minute && !minuteFits(*game.minute)) return "The minute is out of range.";
    // An absent event list fits; the checks below need one to look at.
    if (!game.events) return {};
    if (game.events->size() > ScoreBounds::maxEvents) return "The game has more events than a game holds.";
    for (const ScoreEvent& event : *game.events) {
        if (!textFits({&event.type, &event.side, &event.player}) || !optionalFits(event.detail))
            return "An event's text is longer than the scores service sends.";
        if (!minuteFits(event.minute) || (event.extra && !minuteFits(*event.extra)))
            return "An event's minute is out of range.";
    }
    return {};
}

template <class Document>
std::expected<Document, core::DecodeError> readBounded(std::string_view text) {
    // Checked before decoding, so an oversized text costs no parsing.
    if (text.size() > ScoreBounds::maxBytes) return std::unexpected(core::DecodeError{"", "The document is too large."});
    auto read = core::decodeText<Document>(text);
    if (!read) return read;
    // The bounds apply to decoded values, so this can only follow a successful decode.
    if (auto failure = ScoreBounds::check(read->games)) return std::unexpected(*std::move(failure));
    return read;
}

} // namespace

std::optional<core::DecodeError> ScoreBounds::check(const std::vector<ScoreGame>& games) {
    if (games.size() > maxGames) return core::DecodeError{"games", "More games than one document holds."};
    for (std::size_t i = 0; i < games.size(); ++i) {
        std::string why = outside(games[i]);
        // One game out of bounds refuses the whole document. The error names its place counted
        // from zero: the fourth game is "games[3]".
        if (!why.empty()) return core::DecodeError{fmt::format("games[{}]", i), std::move(why)};
    }
    return std::nullopt;
}

std::expected<ScoresStreamMessage, core::DecodeError> ScoresStreamMessage::read(std::string_view text) {
    return readBounded<ScoresStreamMessage>(text);
}

std::expected<ScoresResponse, core::DecodeError> ScoresResponse::read(std::string_view text) {
    return readBounded<ScoresResponse>(text);
}

} // namespace kobble::signals
