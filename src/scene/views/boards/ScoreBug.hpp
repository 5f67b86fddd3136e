#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>

namespace kobble::scene {

// A television score strip: both sides' codes and colours, the score, the minute, a flashing
// word and a note. A sports moment carries one to the stage, which draws it as a `ScoreBugView`.
struct ScoreBug {
    std::string home;
    std::string away;
    std::string homeColor; // "#RRGGBB"
    std::string awayColor;
    int homeScore = 0;
    int awayScore = 0;
    std::optional<std::string> minute;
    std::optional<std::string> flash;
    std::string flashColor;
    std::optional<std::string> note;

    // "FT. ABC 2, XYZ 1. 90'. Player 9": what is present, as a screen reader hears it.
    std::string spoken() const;

    bool operator==(const ScoreBug&) const = default;
    template <class Self = ScoreBug>
    static constexpr auto fields() {
        return core::fields(core::field("home", &Self::home), core::field("away", &Self::away),
                            core::field("homeColor", &Self::homeColor), core::field("awayColor", &Self::awayColor),
                            core::field("homeScore", &Self::homeScore), core::field("awayScore", &Self::awayScore),
                            core::field("minute", &Self::minute), core::field("flash", &Self::flash),
                            core::field("flashColor", &Self::flashColor), core::field("note", &Self::note));
    }
};

} // namespace kobble::scene

KOBBLE_CODEC(kobble::scene::ScoreBug);
