#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::helpers {

// One league the scores service offers, as stored under "scoreLeagues" and sent by the service.
struct ScoreLeague {
    std::string code; // the feed's league code, "PL"
    std::string name;
    std::string sport; // "soccer", "basketball", "americanFootball", "hockey", "baseball", or the service's own
    std::optional<bool> featured; // offered in the picker's popular group
    std::optional<std::string> region; // the picker's heading
    std::optional<std::string> country;

    bool operator==(const ScoreLeague&) const = default;

    template <class Self = ScoreLeague>
    static constexpr auto fields() {
        return core::fields(core::field("code", &Self::code), core::field("name", &Self::name),
                            core::field("sport", &Self::sport), core::field("featured", &Self::featured),
                            core::field("region", &Self::region), core::field("country", &Self::country));
    }
};

// The scores feature's vocabulary of leagues and sports: the built-in leagues, league names
// (those learnt from the feed first), the sport of a code, and two sport words. Any thread.
struct ScoreLeagues {
    struct Row {
        std::string_view code;
        std::string_view name;
    };
    struct Place {
        std::string_view region;
        std::optional<std::string_view> country;
    };

    // The 17 leagues the program knows of itself, in order.
    static const std::vector<Row>& all();
    static std::optional<Place> bundledRegion(std::string_view code);
    // The starting league list: the soccer leagues of `all`, none featured.
    static std::vector<ScoreLeague> bundled();
    // The league a picker opens on among those listed: the Premier League when listed (or when
    // nothing is), else the first featured league, else the first.
    static std::string firstOf(const std::vector<ScoreLeague>& listed);

    // The display name of a code: a learnt name, else the built-in one, else the code itself,
    // each through the text lookup.
    static std::string name(std::string_view code);
    // Replaces the learnt names with those of this list; a code's first name wins.
    static void learn(const std::vector<ScoreLeague>& leagues);
    // "NBA" and "WNBA" basketball, "NFL" American football, "NHL" hockey, "MLB" baseball,
    // anything else soccer. Codes compare exactly.
    static std::string sport(std::string_view code);
    // The icon of the sport's ball or puck.
    static std::string symbol(std::string_view sport);
    // "Kick-off", "Tip-off", "Puck drop", "First pitch".
    static std::string start(std::string_view sport);
    // "GOAL!", "TOUCHDOWN!", "RUN!", "{count} RUNS!" and the like.
    static std::string scoreWord(std::string_view sport, std::int64_t points);
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::ScoreLeague);
