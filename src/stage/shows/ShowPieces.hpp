#pragma once

#include <string_view>

namespace kobble::stage {

class ShowDirector;

// How a piece is played: it lays its beats on the director's timeline between the opening and the
// curtain call, reading the plan the director runs.
using PiecePlayer = void (*)(ShowDirector&);

// The player of a piece ("quiz", "news"); none for a piece nobody stages, which the director passes
// over in a second of nothing.
PiecePlayer piecePlayer(std::string_view piece);

} // namespace kobble::stage
