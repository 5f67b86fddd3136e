#include "stage/reactions/NewsflashArt.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/reactions/AlertProps.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;
using scene::ShapeNode;

ShapeNode::Style inked(std::string_view fill, double width) {
    return {.fill = scene::hexColour(fill), .stroke = scene::hexColour(AlertProps::ink), .lineWidth = width,
            .join = Qt::RoundJoin};
}

std::shared_ptr<ShapeNode> at(std::shared_ptr<ShapeNode> node, QPointF point, double z = 0) {
    node->setPosition(point);
    node->setZPosition(z);
    return node;
}

} // namespace

std::shared_ptr<scene::Node> NewsflashArt::pressCap(double z) {
    auto root = scene::Node::make();
    QPainterPath crown({-0.25 * z, 0});
    crown.quadTo({0, 0.36 * z}, {0.25 * z, 0});
    crown.closeSubpath();
    root->addChild(ShapeNode::make(crown, inked("#3A4B8C", 1.8)));
    root->addChild(at(ShapeNode::rect({-0.25 * z, -0.005 * z, 0.5 * z, 0.04 * z}, 0, inked("#FFC53D", 1.4)), {}, 1));
    root->addChild(at(ShapeNode::rect({-0.14 * z, -0.01 * z, 0.055 * z, 0.07 * z}, 1.5, inked("#FFF9E5", 1.2)), {}, 2));
    root->addChild(at(ShapeNode::rect({0.05 * z, -0.03 * z, 0.31 * z, 0.055 * z}, 0.027 * z, inked("#2B3868", 1.6)), {}, 2));
    ShapeNode::Style button = inked("#FFC53D", 1.2);
    button.join = Qt::MiterJoin;
    root->addChild(at(ShapeNode::circle(0.022 * z, button), {0, 0.17 * z}, 3));
    return root;
}

std::shared_ptr<scene::Node> NewsflashArt::rolledPaper(double z) {
    const double l = 0.5 * z, t = 0.2 * z;
    auto roll = ShapeNode::rect({-l / 2, -t / 2, l, t}, 0.45 * t, inked("#FFF9E5", 2));
    const ShapeNode::Style curl{.stroke = scene::hexColour(AlertProps::ink), .lineWidth = 1.3};
    roll->addChild(at(ShapeNode::circle(0.22 * t, curl), {-l / 2 + 0.45 * t, 0}));
    roll->addChild(at(ShapeNode::circle(0.22 * t, curl), {l / 2 - 0.45 * t, 0}));
    const ShapeNode::Style print{.fill = scene::hexColour("#B9B3C2")};
    roll->addChild(ShapeNode::rect({-0.3 * l, 0.18 * t - 0.7, 0.6 * l, 1.4}, 0, print));
    roll->addChild(ShapeNode::rect({-0.24 * l, -0.18 * t - 0.7, 0.48 * l, 1.4}, 0, print));
    roll->addChild(ShapeNode::rect({-0.055 * l, -t / 2 - 1, 0.11 * l, t + 2}, 0, inked("#E5484D", 1.4)));
    return roll;
}

QPainterPath NewsflashArt::starPath(double r) {
    QPainterPath path;
    for (int k = 0; k < 8; ++k) {
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 4;
        const double d = k % 2 == 0 ? r : 0.45 * r;
        const QPointF point(d * std::cos(angle), d * std::sin(angle));
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

int NewsflashArt::starsFor(double seconds) {
    // A hair of slack so 0.55 s counts its ten stars despite rounding.
    return std::max(1, static_cast<int>(std::floor(seconds / starEvery + 1e-9)));
}

Action NewsflashArt::starTrail(const std::weak_ptr<scene::Node>& node, double seconds, double s, WorldRandom& random) {
    const auto shed = Action::perform([node, s, &random](scene::Node&) {
        const auto paper = node.lock();
        if (!paper || !paper->parent()) return;
        const double r = s * random.uniform(0.035, 0.06);
        auto star = ShapeNode::make(starPath(r), inked(random.chance(0.5) ? "#FFE9A8" : "#FFC53D", 1));
        star->setPosition(paper->position() + QPointF(random.uniform(-0.12 * s, 0.12 * s), random.uniform(-0.12 * s, 0.12 * s)));
        star->setZPosition(paper->zPosition() - 1);
        star->run(Action::sequence({Action::group({Action::fadeOut(0.45), Action::scaleTo(0.2, 0.45),
                                                   Action::moveBy(0, -0.25 * s, 0.45), Action::rotateBy(1.5, 0.45)}),
                                    Action::removeFromParent()}));
        paper->parent()->addChild(star);
    });
    return Action::repeat(Action::sequence({shed, Action::wait(starEvery)}), starsFor(seconds));
}

void NewsflashArt::newsprint(QPointF point, scene::Node& parent, double s, WorldRandom& random) {
    for (int i = 0; i < 8; ++i) {
        auto page = ShapeNode::rect({-0.04 * s, -0.05 * s, 0.08 * s, 0.1 * s}, 1, inked(i % 3 == 0 ? "#FFE9A8" : "#FFFFFF", 1));
        page->addChild(ShapeNode::rect({-0.025 * s, -0.005 * s, 0.05 * s, 1.2}, 0, {.fill = scene::hexColour("#B9B3C2")}));
        page->setPosition(point);
        page->setZPosition(301);
        const double dx = random.uniform(-1.1 * s, 1.1 * s), dy = random.uniform(0.5 * s, 1.1 * s);
        page->run(Action::sequence(
            {Action::group({Action::sequence({Action::moveBy(0.6 * dx, dy, 0.22), Action::moveBy(0.4 * dx, -dy - 0.3 * s, 0.5)}),
                            Action::rotateBy(random.uniform(-4, 4), 0.72),
                            Action::sequence({Action::wait(0.42), Action::fadeOut(0.3)})}),
             Action::removeFromParent()}));
        parent.addChild(page);
    }
}

} // namespace kobble::stage
