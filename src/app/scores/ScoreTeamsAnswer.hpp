#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoresAnswers.hpp"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// The scores service's answer to "v1/scores/teams": one league's teams. Keys it does not list
// are ignored.
struct ScoreTeamsAnswer {
    struct Team {
        std::string id;
        std::string name;
        std::string shortName; // "short"
        std::string tla;
        std::optional<std::string> colors;

        bool operator==(const Team&) const = default;
        template <class Self = Team>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("short", &Self::shortName), core::field("tla", &Self::tla),
                                core::field("colors", &Self::colors));
        }
    };

    // The bounds of every list the scores service answers with.
    static constexpr std::size_t maxBytes = helpers::ScoresAnswerBounds::maxBytes;
    static constexpr std::size_t maxTeams = helpers::ScoresAnswerBounds::maxItems;
    static constexpr std::size_t maxText = helpers::ScoresAnswerBounds::maxText; // bytes of any id, name or colours

    std::vector<Team> teams;

    bool operator==(const ScoreTeamsAnswer&) const = default;
    template <class Self = ScoreTeamsAnswer>
    static constexpr auto fields() {
        return core::fields(core::field("teams", &Self::teams));
    }

    // The answer's teams as the user follows them: the short name kept, ids and names in
    // composed form (they are compared), the league the one asked for. A document beyond the
    // bounds, a team without an id or one whose texts are too long refuses the whole answer.
    [[nodiscard]] static std::expected<std::vector<helpers::FollowedTeam>, core::DecodeError>
    read(std::string_view body, const std::string& league);
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::ScoreTeamsAnswer::Team);
KOBBLE_CODEC(kobble::app::ScoreTeamsAnswer);
