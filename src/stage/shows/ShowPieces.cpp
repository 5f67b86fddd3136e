#include "stage/shows/ShowPieces.hpp"

#include "stage/shows/calm/CalmPieces.hpp"
#include "stage/shows/conductor/ConductorPiece.hpp"
#include "stage/shows/contest/ContestPiece.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/stories/Stories.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::stage {
namespace {

// One row per staged piece, with the piece's name as the show catalogue spells it. A piece's
// folder (`games/`, `calm/`, ...) declares its players in its own header.
constexpr std::array<std::pair<std::string_view, PiecePlayer>, 22> kPlayers{{
    {"contest", contest},
    {"conductor", conductor},
    {"quiz", games::playQuiz},
    {"charades", games::playCharades},
    {"match", games::playMatch},
    {"chairs", games::playChairs},
    {"tug", games::playTug},
    {"hideSeek", games::playHideSeek},
    {"race", games::playRace},
    {"dominoes", games::playDominoes},
    {"news", calm::playNews},
    {"highlights", calm::playHighlights},
    {"documentary", calm::playDocumentary},
    {"awards", calm::playAwards},
    {"calm", calm::playCalm},
    {"launch", stories::playLaunch},
    {"giant", stories::playGiant},
    {"journey", stories::playJourney},
    {"heist", stories::playHeist},
    {"silent", stories::playSilent},
    {"science", stories::playScience},
    {"mystery", stories::playMystery},
}};

} // namespace

PiecePlayer piecePlayer(std::string_view piece) {
    const auto row = std::ranges::find(kPlayers, piece, &std::pair<std::string_view, PiecePlayer>::first);
    return row == kPlayers.end() ? nullptr : row->second;
}

} // namespace kobble::stage
