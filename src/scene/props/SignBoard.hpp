#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace kobble::scene {

// A hand-held sign for a pet of `size` points: a white board on a wooden stick with the text in
// the stage's ink and a trim of `accent` ("#RRGGBB"). Its origin is the foot of the stick, y up;
// the board widens with its text.
std::shared_ptr<Node> signBoard(const std::string& text, std::string_view accent, double size);

} // namespace kobble::scene
