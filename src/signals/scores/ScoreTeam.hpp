#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::signals {

// One side of a game.
struct ScoreTeam {
    std::string id; // the scores service's id, matched against the followed teams
    std::string name;
    std::string shortName;
    std::string tla; // three-letter abbreviation, used in the scoreline

    bool operator==(const ScoreTeam&) const = default;

    template <class Self = ScoreTeam>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("short", &Self::shortName), core::field("tla", &Self::tla));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::ScoreTeam);
