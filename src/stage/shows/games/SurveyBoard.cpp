/*
 * Builds the survey board as a node tree and keeps its state in that tree. Rows are found again by
 * name, and a row counts as shown once it has a child with the answer's name. Turning a row over
 * swaps its number for that child, so no separate record is needed.
 */
#include "stage/shows/games/SurveyBoard.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>

namespace kobble::stage::games {
namespace {

constexpr std::string_view kAnswerName = "answer";

double rowHeight(double size) { return 0.3 * size; }
// Each row takes its height plus a gap of 4: with size 100 that is 34.
double rowPitch(double size) { return rowHeight(size) + 4; }
std::string rowName(int row) { return "row" + std::to_string(row); }

} // namespace

std::shared_ptr<scene::Node> surveyBoard(const ShowProps& props, int rows, double size) {
    // With size 100 and five rows the height is 5 * 34 + 20 = 190. A negative count is treated as
    // zero and leaves just the margins.
    const double width = 3.2 * size, height = std::max(rows, 0) * rowPitch(size) + 0.2 * size;
    auto board = scene::Node::make();
    board->addChild(ShowProps::roundedRect({-width / 2, 0, width, height}, 8, "#1F3B73", 2));
    for (int k = 0; k < rows; ++k) {
        // Points run upward, so rows are measured down from the top edge: in that example row 0
        // starts at 146 and row 4 at 10.
        const QRectF frame(-width / 2 + 0.1 * size, height - 0.1 * size - (k + 1) * rowPitch(size), width - 0.2 * size,
                           rowHeight(size));
        auto row = ShowProps::roundedRect(frame, 4, "#3E64B3", 1);
        row->setName(rowName(k));
        row->addChild(centredLabel(props, std::to_string(k + 1), 0.6 * rowHeight(size), "#FFD66B", frame.center()));
        board->addChild(row);
    }
    return board;
}

bool rowShown(const scene::Node& board, int row) {
    const auto found = board.childNamed(rowName(row));
    return found && found->childNamed(kAnswerName);
}

void revealRow(const ShowProps& props, scene::Node& board, int row, std::string text, double size) {
    const auto shape = std::dynamic_pointer_cast<scene::ShapeNode>(board.childNamed(rowName(row)));
    if (!shape || shape->childNamed(kAnswerName)) return;
    // Changing a copy of the style keeps the row's outline and replaces just the fill.
    auto style = shape->style();
    style.fill = scene::hexColour("#F6F4F8");
    shape->setStyle(style);
    shape->removeAllChildren();
    // The row was never moved, so its path is in the board's coordinates and its centre suits the
    // label as it did the number.
    const QRectF frame = shape->path().boundingRect();
    const double room = frame.width() - 8;
    // A row too narrow for the margin of 4 on each side gets an unfitted label, since a width of
    // zero or less cannot scale it.
    auto label = props.label(text, 0.18 * size, ShowProps::ink, room > 0 ? std::optional{room} : std::nullopt);
    label->setPosition(frame.center());
    // This name marks the row as shown; without it a second call would rebuild the label.
    label->setName(std::string(kAnswerName));
    shape->addChild(label);
}

} // namespace kobble::stage::games
