/*
 * Builds the quiz's ladder and buzzer and animates the buzzer. Moving parts are given names when
 * built and are found again by those names, so a renamed part must be renamed at both ends.
 */
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/games/QuizProps.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>

namespace kobble::stage::games {

std::shared_ptr<scene::Node> ladderProp(const ShowProps& props, int steps, double size) {
    auto ladder = scene::Node::make();
    ladder->addChild(ShowProps::roundedRect({-0.32 * size, 0, 0.64 * size, 2.6 * size}, 6, "#2A2251", 2));
    // The gaps number one less than the rungs, and max keeps a single step from dividing by zero.
    // Ten steps at size 90 give 207 / 9 = 23, and the top rung ends at 2.51 × size, just inside
    // the 2.6 rail.
    const double pitch = 2.3 * size / std::max(steps - 1, 1);
    for (int k = 0; k < steps; ++k) {
        auto rung = ShowProps::roundedRect({-0.24 * size, 0.09 * size + k * pitch, 0.48 * size, 0.12 * size}, 4, "#4A3F86", 1);
        rung->setName("rung" + std::to_string(k));
        ladder->addChild(rung);
    }
    ladder->addChild(centredLabel(props, "★", 0.32 * size, "#FFD66B", {0, 2.75 * size}));
    return ladder;
}



std::shared_ptr<scene::Node> buzzer(double size) {
    auto buzzer = scene::Node::make();
    buzzer->addChild(ShowProps::roundedRect({-0.12 * size, 0, 0.24 * size, 0.32 * size}, 3, "#5D5866", 1.6));
    auto button = scene::ShapeNode::ellipse({-0.14 * size, 0.3 * size, 0.28 * size, 0.12 * size}, ShowProps::outlined("#E5484D", 1.6));
    button->setName("button");
    buzzer->addChild(button);
    return buzzer;
}

void press(scene::Node& buzzer, double speed) {
    // The two relative moves cancel out, so the button ends where it began; the way back takes
    // twice as long. A node without such a child is left alone.
    if (const auto button = buzzer.childNamed("button"))
        button->run(scene::Action::sequence({scene::Action::moveBy(0, -4, 0.06 / speed), scene::Action::moveBy(0, 4, 0.12 / speed)}));
}



} // namespace kobble::stage::games
