#pragma once

#include "core/Pose.hpp"
#include "scene/graph/Node.hpp"

#include <QPointF>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {
class PetActor;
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

// The layer over the pets of the show's display; none when the display has no scene.
scene::Node* effectsLayer(ShowDirector& director);

// Sets the pose of each pet given; nothing for one missing.
void posed(ShowDirector& director, PetActor* pet, core::Pose pose);
void posed(ShowDirector& director, const std::vector<PetActor*>& pets, core::Pose pose);

} // namespace kobble::stage::stories
