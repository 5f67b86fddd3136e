#pragma once

#include "scene/graph/Node.hpp"

#include <QPointF>
#include <optional>
#include <string>

namespace kobble::stage {
class ShowDirector;
}

namespace kobble::stage::stories {

// How long a beat showing a fact lasts: a reader's pace of 17 characters a second plus a breath,
// never under `minimum`, and the minimum alone without a text. Characters are what a reader sees
// (graphemes), so a word with accents or an emoji reads as long as it looks.
double factSeconds(const std::optional<std::string>& text, double minimum);

// Moves a prop or a sprite to a display-local point over `seconds` of show time; straight there
// under Reduce Motion.
void slideTo(ShowDirector& director, scene::Node& node, QPointF to, double seconds);
// The same along the floor only, keeping the node's height.
void slideToX(ShowDirector& director, scene::Node& node, double fraction, double seconds);

} // namespace kobble::stage::stories
