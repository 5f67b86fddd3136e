/*
 * Turns the body of a teams answer into followed teams, or into a decode error saying where it
 * went wrong. The checks run from the cheapest to the most detailed: the body's bounds, the
 * decoding, the number of teams, then each team.
 */
#include "app/scores/ScoreTeamsAnswer.hpp"

#include "content/text/CanonicalText.hpp"
#include "core/codec/Json.hpp"

#include <fmt/format.h>

#include <initializer_list>

KOBBLE_CODEC_DEFINE(kobble::app::ScoreTeamsAnswer::Team);
KOBBLE_CODEC_DEFINE(kobble::app::ScoreTeamsAnswer);

namespace kobble::app {

namespace {

// Counts bytes, not characters; a text of exactly `maxText` bytes still fits.
bool fits(std::initializer_list<const std::string*> texts) {
    for (const std::string* text : texts)
        if (text->size() > ScoreTeamsAnswer::maxText) return false;
    return true;
}

} // namespace

std::expected<std::vector<helpers::FollowedTeam>, core::DecodeError> ScoreTeamsAnswer::read(std::string_view body,
                                                                                           const std::string& league) {
    // Comes before the decoding, so a body out of bounds is never parsed.
    if (auto failure = helpers::ScoresAnswerBounds::body(body)) return std::unexpected(*std::move(failure));
    auto answer = core::decodeText<ScoreTeamsAnswer>(body);
    if (!answer) return std::unexpected(std::move(answer.error()));
    if (answer->teams.size() > maxTeams) return std::unexpected(core::DecodeError{"teams", "More teams than a league has."});
    std::vector<helpers::FollowedTeam> teams;
    teams.reserve(answer->teams.size());
    for (std::size_t i = 0; i < answer->teams.size(); ++i) {
        Team& team = answer->teams[i];
        // Missing colours count as empty for the length check only; the team itself keeps them
        // missing.
        const std::string colors = team.colors.value_or("");
        // Only the id has to be there: empty names pass. The index in the error starts at 0, so
        // the third team is "teams[2]".
        if (team.id.empty() || !fits({&team.id, &team.name, &team.shortName, &team.tla, &colors}))
            return std::unexpected(core::DecodeError{fmt::format("teams[{}]", i), "The team is not one the service sends."});
        teams.push_back({.id = content::canonicalText(team.id),
                         .tla = content::canonicalText(team.tla),
                         .name = content::canonicalText(team.shortName),
                         .league = league,
                         .colors = std::move(team.colors),
                         .zida = std::nullopt});
    }
    return teams;
}

} // namespace kobble::app
