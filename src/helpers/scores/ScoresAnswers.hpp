#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Record.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "signals/scores/ScoreGame.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// What any answer of the scores service's lists may hold; beyond it the whole answer is refused.
struct ScoresAnswerBounds {
    static constexpr std::size_t maxBytes = 2 * 1024 * 1024;
    static constexpr int maxDepth = 16;
    static constexpr std::size_t maxItems = 2000;
    static constexpr std::size_t maxText = 256; // bytes of any id, name or word
    static constexpr double latestStart = 4e9;   // seconds since 1970

    // Why the body is refused before it is parsed: too large or nested too deep.
    static std::optional<core::DecodeError> body(std::string_view body);
    static bool fits(const std::string& text) { return text.size() <= maxText; }
    static bool fits(const std::optional<std::string>& text) { return !text || fits(*text); }
    static bool startFits(double start) { return start >= 0 && start <= latestStart; }
};

// One row of a league's table.
struct StandingsRow {
    std::string id;
    std::string name;
    std::int64_t rank = 0;
    std::int64_t points = 0;
    std::optional<std::string> group;

    bool operator==(const StandingsRow&) const = default;
    template <class Self = StandingsRow>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("rank", &Self::rank), core::field("points", &Self::points),
                            core::field("group", &Self::group));
    }
};

// A team's colours as the answer to "v1/scores/teams" gives them.
struct TeamColorsRow {
    std::string id;
    std::optional<std::string> colors;

    bool operator==(const TeamColorsRow&) const = default;
    template <class Self = TeamColorsRow>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("colors", &Self::colors));
    }
};

// The readers of the scores service's answers to "v1/scores/leagues", "v1/scores/featured",
// "v1/scores/fixtures" and "v1/scores/standings". Keys they do not list are ignored; ids and
// names come composed (they are compared).
struct ScoresAnswers {
    using Error = core::DecodeError;
    static std::expected<std::vector<ScoreLeague>, Error> leagues(std::string_view body);
    static std::expected<std::vector<FeaturedGame>, Error> featured(std::string_view body);
    static std::expected<std::vector<signals::ScoreGame>, Error> fixtures(std::string_view body);
    // Ranks and points are whole numbers of 32 bits.
    static std::expected<std::vector<StandingsRow>, Error> standings(std::string_view body);
    // The teams of "v1/scores/teams" by their ids and colours alone.
    static std::expected<std::vector<TeamColorsRow>, Error> teamColors(std::string_view body);

    // A table place in the user's language: "3rd" in English; the plain number where the
    // language has no ordinal words.
    static std::string place(std::int64_t rank, const std::string& locale);
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::StandingsRow);
KOBBLE_CODEC(kobble::helpers::TeamColorsRow);
