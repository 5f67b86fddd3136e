/*
 * Builds the props of the calm pieces as small node trees of plain shapes. Positions and shape
 * sizes are nearly all multiples of `s`, while line widths and corner radii are fixed numbers that
 * do not grow with it. Each call makes a new tree, which the caller places. The fire and the rain
 * start their own endless actions here, so a caller has nothing to drive.
 */
#include "stage/shows/calm/CalmProps.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include "render/paint/HexColour.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace kobble::stage::calm {

std::shared_ptr<scene::Node> breathingBalloon(double s) {
    auto shine = ShowProps::ellipse({-0.14 * s, 0.05 * s, 0.09 * s, 0.14 * s}, "#FFFFFF", 0);
    shine->setAlpha(0.7);
    // The string ends at -0.25 × `s`, inside the body whose lower edge is at -0.3 × `s`, so no gap
    // shows between them.
    return ShowProps::group({ShowProps::line({{0, -0.9 * s}, {0, -0.25 * s}}, "#5D5866", 1.2),
                             ShowProps::ellipse({-0.25 * s, -0.3 * s, 0.5 * s, 0.6 * s}, "#8EC5F2", 2), shine});
}

std::shared_ptr<scene::Node> bigBubble(double s) {
    QColor film = render::hexColour("#DCEFF7");
    // The alpha belongs to the fill colour and not to the node, so the outline and the highlight
    // are not thinned with it.
    film.setAlphaF(0.25);
    auto bubble = scene::ShapeNode::circle(0.35 * s, {.fill = film, .stroke = render::hexColour("#8EC5F2"), .lineWidth = 1.6,
                                                      .cap = Qt::RoundCap, .join = Qt::RoundJoin});
    bubble->addChild(scene::ShapeNode::ellipse({-0.18 * s, 0.105 * s, 0.12 * s, 0.07 * s}, {.fill = QColor(Qt::white)}));
    return bubble;
}

std::shared_ptr<scene::Node> campfire(double s) {
    auto node = scene::Node::make();
    for (const double turn : {-0.4, 0.4}) {
        auto log = ShowProps::roundedRect({-0.35 * s, -0.05 * s, 0.7 * s, 0.1 * s}, 4, "#8A5A3B", 1.6);
        log->setRotation(turn);
        node->addChild(log);
    }
    // Both flames sit in one group so that a single action moves them together while the logs and
    // the glow stay still.
    auto flame = ShowProps::group({ShowProps::polygon({{-0.2 * s, 0.05 * s}, {0.2 * s, 0.05 * s}, {0, 0.6 * s}}, "#F2A65A", 1.6),
                                   ShowProps::polygon({{-0.1 * s, 0.05 * s}, {0.1 * s, 0.05 * s}, {0, 0.35 * s}}, "#FFD66B", 1)});
    using scene::Action;
    // Only the height changes, between 1.15 and 0.92 of its normal size, in a cycle of 0.55.
    flame->run(Action::repeatForever(Action::sequence({Action::scaleTo(1, 1.15, 0.25), Action::scaleTo(1, 0.92, 0.3)})));
    node->addChild(flame);
    auto glow = scene::ShapeNode::circle(0.7 * s, {.fill = render::hexColour("#FFD66B")});
    // The glow is added last, so it needs the lower depth to lie behind the logs and the flame.
    glow->setZPosition(-1);
    glow->setAlpha(0.12);
    node->addChild(glow);
    return node;
}

std::shared_ptr<scene::Node> wateringCan(double s) {
    // The spout is a thick line that starts on the right edge of the body, at 0.12 × `s`.
    return ShowProps::group({ShowProps::roundedRect({-0.12 * s, 0, 0.24 * s, 0.18 * s}, 3, "#5B8DEF", 1.6),
                             ShowProps::line({{0.12 * s, 0.12 * s}, {0.3 * s, 0.24 * s}}, "#5B8DEF", 4)});
}

std::shared_ptr<scene::Node> pot(int growth, int seed, double s) {
    static constexpr std::array<std::string_view, 3> kPetals{"#F7A8C4", "#F6C445", "#8E6CC9"};
    auto node = ShowProps::group(
        {ShowProps::polygon({{-0.2 * s, 0}, {0.2 * s, 0}, {0.25 * s, 0.3 * s}, {-0.25 * s, 0.3 * s}}, "#D9774A", 1.8)});
    // Growth above 3 counts as 3, and zero or less leaves the pot bare. The tests below build on
    // each other: a later stage keeps the parts of the earlier ones.
    const int stage = std::min(growth, 3);
    // The stem ends at 0.58, 0.76 or 0.94 × `s` for stages 1 to 3, the last just below the
    // flower's middle at 0.96 × `s`.
    if (stage >= 1) node->addChild(ShowProps::line({{0, 0.3 * s}, {0, (0.4 + 0.18 * stage) * s}}, "#2E9E5B", 3));
    if (stage >= 2) {
        node->addChild(ShowProps::ellipse({-0.18 * s, 0.48 * s, 0.18 * s, 0.09 * s}, "#3DB36B", 1.2));
        node->addChild(ShowProps::ellipse({0, 0.48 * s, 0.18 * s, 0.09 * s}, "#3DB36B", 1.2));
    }
    if (stage >= 3) {
        // `std::abs` keeps the index in range for a negative seed: -4 gives 1, the second colour.
        const std::string_view petal = kPetals[static_cast<std::size_t>(std::abs(seed) % 3)];
        for (int j = 0; j < 5; ++j) {
            // Five petals stand a fifth of a turn apart on a circle of 0.07 × `s`. An ellipse is
            // given by its corner, so half the petal's width is taken off its middle.
            const double a = 2 * std::numbers::pi * j / 5;
            const QPointF at(0.07 * s * std::cos(a), 0.96 * s + 0.07 * s * std::sin(a));
            node->addChild(ShowProps::ellipse({at.x() - 0.06 * s, at.y() - 0.06 * s, 0.12 * s, 0.12 * s}, petal, 1));
        }
        node->addChild(ShowProps::ellipse({-0.04 * s, 0.92 * s, 0.08 * s, 0.08 * s}, "#F6C445", 1));
    }
    return node;
}

std::shared_ptr<scene::Node> rainyWindow(double s) {
    using scene::Action;
    auto window = ShowProps::group({ShowProps::roundedRect({-1.2 * s, 0, 2.4 * s, 1.6 * s}, 4, "#4C5D73", 3),
                                    ShowProps::line({{0, 0}, {0, 1.6 * s}}, ShowProps::ink, 3),
                                    ShowProps::line({{-1.2 * s, 0.8 * s}, {1.2 * s, 0.8 * s}}, ShowProps::ink, 3)});
    for (int k = 0; k < 24; ++k) {
        auto drop = ShowProps::line({{0, 0}, {-2, -0.12 * s}}, "#BFD6F2", 1.2);
        // The remainder scatters the drops without a random source: `k` = 0, 1 and 6 give 0, 37
        // and 2, which is -1.1, -0.73 and -1.08 × `s`. It stays below 220, so each drop starts
        // within the frame's 1.2 × `s` to either side.
        drop->setPosition({(37 * k) % 220 / 100.0 * s - 1.1 * s, 1.6 * s});
        // Waits of 0 to 0.75 keep the drops out of step. The last move takes no time and undoes
        // the fall exactly; otherwise each round would begin lower than the one before.
        drop->run(Action::repeatForever(Action::sequence(
            {Action::wait((k % 6) * 0.15), Action::moveBy(-4, -1.5 * s, 0.9), Action::moveBy(4, 1.5 * s, 0)})));
        window->addChild(drop);
    }
    return window;
}

std::shared_ptr<scene::Node> deskWithBook(double s) {
    auto desk = ShowProps::table(0.6 * s, 0.8 * s, "#C98B4E");
    desk->addChild(ShowProps::roundedRect({-0.18 * s, 0.47 * s, 0.36 * s, 0.06 * s}, 2, "#5B4BDB", 1.2));
    desk->addChild(ShowProps::ellipse({0.18 * s, 0.48 * s, 0.08 * s, 0.08 * s}, "#FFFFFF", 1));
    return desk;
}

std::shared_ptr<scene::Node> kite(std::string_view colour, double s) {
    auto node = ShowProps::group({ShowProps::polygon({{0, 0.35 * s}, {0.22 * s, 0}, {0, -0.3 * s}, {-0.22 * s, 0}}, colour, 2),
                                  ShowProps::line({{0, -0.3 * s}, {-0.1 * s, -0.6 * s}, {0.05 * s, -0.85 * s}}, ShowProps::ink, 1)});
    // The bows sit 0.45, 0.6 and 0.75 × `s` below the origin, within the tail's span of 0.3 to
    // 0.85 × `s`.
    for (int i = 0; i < 3; ++i)
        node->addChild(ShowProps::roundedRect({-0.04 * s, -(0.45 + 0.15 * i) * s, 0.08 * s, 0.04 * s}, 1, "#FFFFFF", 0.8));
    return node;
}

std::shared_ptr<scene::Node> marshmallowStick(double s) {
    // The stick's far end, at 0.5 and 0.2 × `s`, lies inside the marshmallow.
    return ShowProps::group({ShowProps::line({{0, 0}, {0.5 * s, 0.2 * s}}, "#8A5A3B", 2),
                             ShowProps::roundedRect({0.46 * s, 0.15 * s, 0.1 * s, 0.1 * s}, 3, "#FFF8E8", 1.2)});
}

} // namespace kobble::stage::calm
