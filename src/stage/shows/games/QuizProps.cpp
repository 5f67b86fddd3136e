#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/games/QuizProps.hpp"
#include "stage/shows/games/Staging.hpp"

#include <algorithm>

namespace kobble::stage::games {

std::shared_ptr<scene::Node> ladderProp(int steps, double size) {
    auto ladder = scene::Node::make();
    ladder->addChild(roundedBox({-0.32 * size, 0, 0.64 * size, 2.6 * size}, 6, "#2A2251", 2));
    const double pitch = 2.3 * size / std::max(steps - 1, 1);
    for (int k = 0; k < steps; ++k) {
        auto rung = roundedBox({-0.24 * size, 0.09 * size + k * pitch, 0.48 * size, 0.12 * size}, 4, "#4A3F86", 1);
        rung->setName("rung" + std::to_string(k));
        ladder->addChild(rung);
    }
    ladder->addChild(centredLabel("★", 0.32 * size, "#FFD66B", {0, 2.75 * size}));
    return ladder;
}

std::shared_ptr<scene::Node> podium(double size, std::string_view colour) {
    auto stand = scene::Node::make();
    stand->addChild(roundedBox({-0.3 * size, 0, 0.6 * size, 0.55 * size}, 5, colour, 2));
    stand->addChild(roundedBox({-0.36 * size, 0.5 * size, 0.72 * size, 0.1 * size}, 3, "#F6F4F8", 1.5));
    return stand;
}

std::shared_ptr<scene::Node> microphone(double size) {
    auto stand = scene::Node::make();
    stand->addChild(roundedBox({-0.16 * size, 0, 0.32 * size, 0.05 * size}, 2, "#3A3442", 1.5));
    stand->addChild(roundedBox({-0.02 * size, 0.05 * size, 0.04 * size, 0.75 * size}, 1, "#8A8494", 1.2));
    stand->addChild(roundedBox({-0.07 * size, 0.78 * size, 0.14 * size, 0.2 * size}, 0.07 * size, "#5B5566", 1.5));
    return stand;
}

std::shared_ptr<scene::Node> buzzer(double size) {
    auto buzzer = scene::Node::make();
    buzzer->addChild(roundedBox({-0.12 * size, 0, 0.24 * size, 0.32 * size}, 3, "#5D5866", 1.6));
    auto button = scene::ShapeNode::ellipse({-0.14 * size, 0.3 * size, 0.28 * size, 0.12 * size}, outlined("#E5484D", 1.6));
    button->setName("button");
    buzzer->addChild(button);
    return buzzer;
}

void press(scene::Node& buzzer, double speed) {
    if (const auto button = buzzer.childNamed("button"))
        button->run(scene::Action::sequence({scene::Action::moveBy(0, -4, 0.06 / speed), scene::Action::moveBy(0, 4, 0.12 / speed)}));
}

std::shared_ptr<scene::Node> thought(std::string text, double size) {
    auto bubble = scene::Node::make();
    bubble->addChild(scene::ShapeNode::circle(0.05 * size, outlined("#FFFFFF", 1.5)));
    bubble->children().back()->setPosition({-0.12 * size, -0.12 * size});
    bubble->addChild(scene::ShapeNode::ellipse({-0.28 * size, -0.05 * size, 0.56 * size, 0.4 * size}, outlined("#FFFFFF", 2)));
    bubble->addChild(centredLabel(std::move(text), 0.24 * size, ink, {0, 0.15 * size}));
    return bubble;
}

std::shared_ptr<scene::Node> letterCard(std::string text, double size) {
    auto card = scene::Node::make();
    card->addChild(roundedBox({-0.17 * size, -0.12 * size, 0.34 * size, 0.34 * size}, 5, "#FFFFFF", 1.5));
    card->addChild(centredLabel(std::move(text), 0.22 * size, ink, {0, 0.05 * size}));
    return card;
}

} // namespace kobble::stage::games
