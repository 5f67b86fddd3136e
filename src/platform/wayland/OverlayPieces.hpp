#pragma once

#include <QRect>
#include <cstddef>
#include <optional>
#include <vector>

namespace kobble::platform {

// Where an overlay's pieces stand: small surfaces that show its picture only around what is drawn
// and takes clicks, so that a compositor redrawing its whole output each frame draws the pets'
// boxes rather than an output's worth of clear pixels. A piece stands right on its boxes, so that
// moving it has the compositor draw again no more than a picture moved on one large surface would,
// and keeps its place while what it holds stays inside it. No two pieces overlap, or the pixels
// both show would be drawn twice.
struct PieceLayout {
    // A piece more than this many times the area its boxes need is placed anew, smaller.
    int slack = 4;
    // The piece the pointer's button was pressed on stays where it is while held, as the
    // compositor sends the drag's moves to its surface.
    std::optional<std::size_t> held;
};

// The rectangles the pieces stand on next, given where they stand `now` (an empty rectangle: a
// piece not shown) and the `boxes` that must be shown, apart from each other, within `bounds`.
// The answer has a rectangle for each piece of `now`, the first ones, and then any new pieces;
// an empty one is a piece no longer shown. A box is shown by the piece it was in where it can be.
std::vector<QRect> placePieces(const std::vector<QRect>& now, const std::vector<QRect>& boxes, const QRect& bounds,
                               const PieceLayout& layout);

} // namespace kobble::platform
