#pragma once

#include "core/codec/EnumIds.hpp"
#include "signals/scores/ScoreGame.hpp"
#include "signals/scores/ScoreSide.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::signals {

// One change in a followed game worth announcing. It lives only in memory.
struct ScoreMoment {
    enum class Kind { kickoff, goal, halftime, secondHalf, final, card };
    using Side = ScoreSide;

    Kind kind = Kind::kickoff;
    ScoreGame game; // as read in the reading that produced the moment
    // The scoring or carded side, a final's winner; absent for kick-off, the halves and a draw.
    std::optional<Side> side;
    std::int64_t points = 1; // how much the score rose; 1 for every other kind
    std::optional<std::string> player;
    std::optional<std::string> minute; // as ScoreEvent::minuteText
    std::optional<std::string> card;   // card moments only
    std::optional<std::string> detail; // goal moments only

    bool operator==(const ScoreMoment&) const = default;
};

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::ScoreMoment::Kind> {
    static constexpr std::array<std::string_view, 6> ids{"kickoff",    "goal",  "halftime",
                                                         "secondHalf", "final", "card"};
};
