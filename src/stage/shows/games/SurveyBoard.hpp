#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string>

namespace kobble::stage {
class ShowProps;
}

namespace kobble::stage::games {

// The survey's board: numbered rows, the top answer's row first, its origin at the bottom
// centre. Rows are named "row0", "row1", ... from the top.
std::shared_ptr<scene::Node> surveyBoard(const ShowProps& props, int rows, double size);
// Turns a row over to show its answer; a row missing or already shown stays as it is.
void revealRow(const ShowProps& props, scene::Node& board, int row, std::string text, double size);
bool rowShown(const scene::Node& board, int row);

} // namespace kobble::stage::games
