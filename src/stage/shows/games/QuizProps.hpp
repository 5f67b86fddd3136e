#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string>

namespace kobble::stage::games {

// The answer ladder: a tall rail with `steps` rungs, named "rung0" at the bottom upwards, and a
// star on top; its origin at the foot, centred.
std::shared_ptr<scene::Node> ladderProp(int steps, double size);
// A stand for a contestant or the host, its origin at the foot.
std::shared_ptr<scene::Node> podium(double size, std::string_view colour);
// A microphone on its stand, its origin at the foot.
std::shared_ptr<scene::Node> microphone(double size);
// A buzzer on its base, its red button named "button"; origin at the bottom centre.
std::shared_ptr<scene::Node> buzzer(double size);
// Presses the buzzer's button down and lets it spring back.
void press(scene::Node& buzzer, double speed);
// A thought bubble or a letter card held over a pet's head.
std::shared_ptr<scene::Node> thought(std::string text, double size);
std::shared_ptr<scene::Node> letterCard(std::string text, double size);

} // namespace kobble::stage::games
