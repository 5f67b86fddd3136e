#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "signals/scores/ScoreGame.hpp"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::signals {

// What the scores service may send in one document. A document beyond any of these is refused
// whole, as one game that does not read is: the rest of the program never counts with a score
// of 1e12, thousands of events or a minute of 2^62.
struct ScoreBounds {
    static constexpr std::size_t maxBytes = 1024 * 1024;
    static constexpr std::size_t maxGames = 500;
    static constexpr std::size_t maxEvents = 200; // per game
    static constexpr std::int64_t maxScore = 10'000;
    static constexpr std::int64_t maxMinute = 1'000; // also the added time
    static constexpr std::size_t maxText = 200;      // bytes of any id, name or word

    // The first game that lies outside, naming it by its place in the list.
    static std::optional<core::DecodeError> check(const std::vector<ScoreGame>& games);
};

// One message of the live stream: "snapshot" (every current game), "update" (changed games only)
// or "tick" (a keep-alive); other types are read and ignored. `at` is the sender's clock, unused.
struct ScoresStreamMessage {
    std::string type;
    std::optional<double> at;
    std::vector<ScoreGame> games; // required, also when empty

    bool operator==(const ScoresStreamMessage&) const = default;

    [[nodiscard]] static std::expected<ScoresStreamMessage, core::DecodeError> read(std::string_view text);

    template <class Self = ScoresStreamMessage>
    static constexpr auto fields() {
        return core::fields(core::field("type", &Self::type), core::field("at", &Self::at),
                            core::field("games", &Self::games));
    }
};

// The body of the service's HTTP answer.
struct ScoresResponse {
    std::vector<ScoreGame> games;

    bool operator==(const ScoresResponse&) const = default;

    [[nodiscard]] static std::expected<ScoresResponse, core::DecodeError> read(std::string_view text);

    template <class Self = ScoresResponse>
    static constexpr auto fields() {
        return core::fields(core::field("games", &Self::games));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::ScoresStreamMessage);
KOBBLE_CODEC(kobble::signals::ScoresResponse);
