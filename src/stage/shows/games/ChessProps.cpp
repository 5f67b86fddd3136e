/*
 * Builds a small chessboard out of shapes and makes its pieces hop. The builder and the mover are
 * tied together by node names: a piece can be moved only if its name starts with "piece". The
 * mover keeps no state of its own and reads each piece's present position from the board.
 */
#include "stage/shows/games/ChessProps.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>
#include <array>

namespace kobble::stage::games {
namespace {

double cell(double size) { return 0.14 * size; }

} // namespace

std::shared_ptr<scene::Node> chessPiece(bool white, bool king, double size) {
    const std::string_view colour = white ? "#FFFFFF" : "#3A3542";
    auto piece = scene::Node::make();
    piece->addChild(ShowProps::roundedRect({-0.05 * size, 0, 0.1 * size, 0.04 * size}, 2, colour, 1));
    // A king's body is taller, 0.2 against 0.14 pet lengths, and the bar on its top starts just
    // where the body ends.
    piece->addChild(ShowProps::polygon({{-0.035 * size, 0.04 * size}, {0.035 * size, 0.04 * size}, {0, (king ? 0.2 : 0.14) * size}}, colour, 1));
    if (king) piece->addChild(ShowProps::roundedRect({-0.03 * size, 0.2 * size, 0.06 * size, 0.02 * size}, 0, colour, 0.8));
    return piece;
}

std::shared_ptr<scene::Node> chessBoard(double size) {
    const double c = cell(size);
    auto board = scene::Node::make();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column)
            board->addChild(ShowProps::roundedRect({column * c - 4 * c, row * 0.45 * c, c, 0.45 * c}, 0, (row + column) % 2 == 1 ? "#8A5A3B" : "#F3E2C3", 0.5));
    struct Placing { bool white, king; QPointF at; };
    // Pieces stand in the middle of a column: the leftmost runs from -4 to -3 cells, so its middle
    // is -3.5. The far row starts at 1.35 cells, so 1.4 is just inside it.
    const std::array<Placing, 6> placings{{{true, true, {-3.5 * c, 0}},
                                           {true, false, {-1.5 * c, 0}},
                                           {true, false, {0.5 * c, 0}},
                                           {false, true, {3.5 * c, 1.4 * c}},
                                           {false, false, {1.5 * c, 1.4 * c}},
                                           {false, false, {-0.5 * c, 1.4 * c}}}};
    for (std::size_t i = 0; i < placings.size(); ++i) {
        auto piece = chessPiece(placings[i].white, placings[i].king, size);
        // Index 3 is the dark king, whose different name keeps it out of the moves. The white king
        // is "piece0" and does move.
        piece->setName(i == 3 ? "king" : "piece" + std::to_string(i));
        piece->setPosition(placings[i].at);
        board->addChild(piece);
    }
    return board;
}

void movePiece(scene::Node& board, int seed, double size, double speed) {
    std::vector<std::shared_ptr<scene::Node>> movable;
    for (const auto& child : board.children())
        if (child->name().starts_with("piece")) movable.push_back(child);
    if (movable.empty() || seed < 0) return;
    static constexpr std::array<double, 5> sideways{1, -1, 2, -2, 1};
    const double c = cell(size);
    // On a fresh board, seed 7 picks "piece2" at 0.5 cells, two columns right and one row forward.
    // It lands at 2.5 cells, still in the front row because the clamp stops it at 0.
    const auto& piece = movable[static_cast<std::size_t>(seed) % movable.size()];
    const double dx = sideways[static_cast<std::size_t>(seed) % sideways.size()], dy = seed % 2 == 0 ? 0.45 : -0.45;
    const double x = std::clamp(piece->position().x() + dx * c, -3.5 * c, 3.5 * c);
    const double y = std::clamp(piece->position().y() + dy * c, 0.0, 1.4 * c);
    const double lift = 0.08 * size;
    piece->run(scene::Action::sequence({scene::Action::moveBy(0, lift, 0.12 / speed),
                                        scene::Action::moveTo(x, y + lift, 0.25 / speed),
                                        scene::Action::moveTo(x, y, 0.1 / speed)}));
}



} // namespace kobble::stage::games
