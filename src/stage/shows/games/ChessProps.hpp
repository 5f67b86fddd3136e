#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::games {

// A small board of four rows with three pieces a side, its origin the middle of its front edge.
// The movable pieces are named "piece0" ... , the dark king "king".
std::shared_ptr<scene::Node> chessBoard(double size);
// One piece, its origin the middle of its foot.
std::shared_ptr<scene::Node> chessPiece(bool white, bool king, double size);
// Hops one piece a little across the board, the same way for the same seed, never off it.
void movePiece(scene::Node& board, int seed, double size, double speed);

} // namespace kobble::stage::games
