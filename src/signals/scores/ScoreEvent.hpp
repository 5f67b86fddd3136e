#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::signals {

// A goal or a card in a game's event list.
struct ScoreEvent {
    std::string type; // "goal"; anything else is a card and names it ("yellow", "secondYellow", "red")
    std::string side; // "home" or "away"
    std::string player;
    std::int64_t minute = 0;
    std::optional<std::int64_t> extra; // minutes of added time beyond `minute`
    std::optional<std::string> detail; // a goal's kind: "penalty", "ownGoal"

    bool operator==(const ScoreEvent&) const = default;

    // The event's identity across readings: type, side, player, minute and extra (0 when absent),
    // joined by "-".
    std::string key() const;
    // "67'", or "45+2'" with added time.
    std::string minuteText() const;
    bool isGoal() const { return type == "goal"; }
    bool isCard() const { return !isGoal(); }

    template <class Self = ScoreEvent>
    static constexpr auto fields() {
        return core::fields(core::field("type", &Self::type), core::field("side", &Self::side),
                            core::field("player", &Self::player), core::field("minute", &Self::minute),
                            core::field("extra", &Self::extra), core::field("detail", &Self::detail));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::ScoreEvent);
