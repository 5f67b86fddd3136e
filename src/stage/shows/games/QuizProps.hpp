#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string>

namespace kobble::stage {
class ShowProps;
}

namespace kobble::stage::games {

// The answer ladder: a tall rail with `steps` rungs, named "rung0" at the bottom upwards, and a
// star on top; its origin at the foot, centred.
std::shared_ptr<scene::Node> ladderProp(const ShowProps& props, int steps, double size);
// A buzzer on its base, its red button named "button"; origin at the bottom centre.
std::shared_ptr<scene::Node> buzzer(double size);
// Presses the buzzer's button down and lets it spring back.
void press(scene::Node& buzzer, double speed);

} // namespace kobble::stage::games
