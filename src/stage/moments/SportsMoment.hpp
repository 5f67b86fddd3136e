#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"
#include "scene/views/boards/ScoreBug.hpp"
#include "stage/moments/TeamLook.hpp"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kobble::stage {

// A score event of a followed match to play on the stage.
struct SportsMoment {
    enum class Kind { goal, final, kickoff, halftime, card };
    enum class Style { reenact, celebrate, scoreboard, commentary, banter };

    Kind kind = Kind::goal;
    Style style = Style::celebrate;
    std::string scoreline;
    std::set<core::Uuid> happy; // fans of the side it went well for
    std::set<core::Uuid> sad;
    std::string sport;
    std::optional<int> points;
    std::optional<std::string> scoreWord;
    std::optional<std::string> player;
    std::optional<std::string> minute;
    std::optional<std::string> card;
    std::optional<std::string> rivalKit;
    std::optional<TeamLook> team; // the side it celebrates
    std::optional<scene::ScoreBug> scoreBug;

    // The headline on signs and banners: the goal's words as the score service gave them, the
    // other kinds' in the user's language.
    std::string caption() const;

    bool operator==(const SportsMoment&) const = default;
    template <class Self = SportsMoment>
    static constexpr auto fields() {
        return core::fields(core::field("kind", &Self::kind), core::field("style", &Self::style),
                            core::field("scoreline", &Self::scoreline), core::field("happy", &Self::happy),
                            core::field("sad", &Self::sad), core::field("sport", &Self::sport),
                            core::field("points", &Self::points), core::field("scoreWord", &Self::scoreWord),
                            core::field("player", &Self::player), core::field("minute", &Self::minute),
                            core::field("card", &Self::card), core::field("rivalKit", &Self::rivalKit),
                            core::field("team", &Self::team), core::field("scoreBug", &Self::scoreBug));
    }
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::SportsMoment::Kind> {
    static constexpr std::array<std::string_view, 5> ids{"goal", "final", "kickoff", "halftime", "card"};
};
template <>
struct kobble::core::EnumIds<kobble::stage::SportsMoment::Style> {
    static constexpr std::array<std::string_view, 5> ids{"reenact", "celebrate", "scoreboard", "commentary",
                                                         "banter"};
};

KOBBLE_CODEC(kobble::stage::SportsMoment);
