#pragma once

#include "content/catalogs/story/PartyPiece.hpp"
#include "core/Uuid.hpp"
#include "stage/moments/TeamLook.hpp"

#include <set>
#include <string>

namespace kobble::stage {

// A club's fans' party to play on the stage: the piece from the celebrations, the club's look, the
// moment's word and score, and who cheers and who sulks.
struct PartyMoment {
    content::PartyPiece piece;
    TeamLook team;
    std::string word;
    std::string scoreline;
    std::set<core::Uuid> happy;
    std::set<core::Uuid> sad;

    bool operator==(const PartyMoment&) const = default;
};

} // namespace kobble::stage
