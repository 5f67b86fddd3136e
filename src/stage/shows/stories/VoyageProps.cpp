/*
 * Composes the voyage's scenery from simple shapes, with coordinates in multiples of the size but
 * line widths and corner radii fixed, so outlines look heavier on a small prop. The builders hand
 * back groups that belong to no parent yet and keep no state. Two functions act on nodes that
 * already exist: openChest finds the lid by the name chest gave it, and bubbles adds children to a
 * parent that remove themselves once they have faded.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryShapes.hpp"

#include <QPainterPath>
#include <array>

namespace kobble::stage::stories {

using scene::Node;
using scene::ShapeNode;
using namespace shapes;

std::shared_ptr<Node> treasureMap(const ShowProps& props, double s) {
    auto route = ShowProps::line({{-0.3 * s, 0.15 * s}, {-0.1 * s, 0.35 * s}, {0.1 * s, 0.2 * s}, {0.25 * s, 0.4 * s}}, "#B07A45", 1.5);
    return ShowProps::group({ShowProps::roundedRect({-0.45 * s, 0, 0.9 * s, 0.6 * s}, 4, "#F2DDB0", 1.8), route,
                             placedLabel(props, cross, 0.2 * s, "#E5484D", {0.28 * s, 0.42 * s})});
}

std::shared_ptr<Node> waterBand(double w, double s) {
    auto water = ShapeNode::rect({0, 0, w, 2.4 * s}, 0, {.fill = scene::hexColour("#4FA3D9")});
    water->setAlpha(0.55);
    QPainterPath waves(QPointF(0, 2.4 * s));
    // Wave after wave until the band is crossed, at least one on any band at all.
    double x = 0;
    // The guard also keeps the loop finite, as a size of 0 would never advance x. With w = 100 and
    // s = 50 each wave is 30 long, so four are drawn and the last ends at 120, past the band's
    // edge.
    if (w > 0 && s > 0) do {
            // A quadratic curve reaches only half way to its control point, so a crest stands
            // 0.075 * s above the waterline, not 0.15 * s.
            waves.quadTo(x + 0.3 * s, 2.55 * s, x + 0.6 * s, 2.4 * s);
            x += 0.6 * s;
        } while (x < w);
    auto surface = ShapeNode::make(std::move(waves), {.stroke = Qt::white, .lineWidth = 2, .cap = Qt::RoundCap, .join = Qt::RoundJoin});
    return ShowProps::group({water, surface});
}

std::shared_ptr<Node> submarine(double s) {
    auto window = ShowProps::ellipse({-0.9 * s, 0.05 * s, 1.6 * s, 0.75 * s}, "#BFE6FA", 1.6);
    window->setAlpha(0.35);
    window->setZPosition(2);
    // The hull's top is at 0.8 * s and the tower starts at 0.75 * s, an overlap that leaves no gap
    // between them.
    return ShowProps::group({ShowProps::ellipse({-1.1 * s, -0.1 * s, 2.2 * s, 0.9 * s}, "#F6C445", 2),
                             ShowProps::roundedRect({-0.15 * s, 0.75 * s, 0.3 * s, 0.35 * s}, 3, "#F6C445", 1.8),
                             ShowProps::line({{0, 1.1 * s}, {0, 1.35 * s}, {0.2 * s, 1.35 * s}}, ShowProps::ink, 3), window,
                             ShowProps::polygon({{1.05 * s, 0.35 * s}, {1.35 * s, 0.6 * s}, {1.35 * s, 0.1 * s}}, "#E5484D", 1.6)});
}

std::shared_ptr<Node> mountain(double w, double s) {
    // The snow cap depends on s alone. Its outer corners, 0.5 * s to each side and 0.5 * s below
    // the peak, lie exactly on the slopes when w is 5.2 * s.
    return ShowProps::group(
        {ShowProps::polygon({{-w / 2, 0}, {0, 2.6 * s}, {w / 2, 0}}, "#8A97A8", 2),
         ShowProps::polygon({{-0.5 * s, 2.1 * s}, {0, 2.6 * s}, {0.5 * s, 2.1 * s}, {0.15 * s, 2.2 * s}, {-0.1 * s, 2.05 * s}}, "#FFFFFF", 1.4)});
}

std::shared_ptr<Node> ship(double s) {
    return ShowProps::group({ShowProps::polygon({{-1.2 * s, 0.55 * s}, {1.3 * s, 0.55 * s}, {0.95 * s, 0}, {-0.9 * s, 0}}, "#B07A45", 2),
                             ShowProps::line({{0, 0.55 * s}, {0, 2.3 * s}}, "#8A5A3B", 4),
                             ShowProps::polygon({{0.05 * s, 2.2 * s}, {0.95 * s, 0.9 * s}, {0.05 * s, 0.9 * s}}, "#F6F4F8", 1.8),
                             ShowProps::polygon({{0, 2.3 * s}, {0.45 * s, 2.2 * s}, {0, 2.08 * s}}, "#E5484D", 1.2)});
}

std::shared_ptr<Node> chest(double s) {
    QPainterPath dome(QPointF(-0.4 * s, 0));
    dome.quadTo(0, 0.32 * s, 0.4 * s, 0);
    dome.closeSubpath();
    auto lid = ShapeNode::make(std::move(dome), ShowProps::outlined("#C98B4E", 2));
    // The dome is drawn from its own zero line and then raised to the body's top edge, so its
    // position can be animated apart from its shape.
    lid->setPosition({0, 0.42 * s});
    // openChest looks the lid up by this exact name; change both together.
    lid->setName("lid");
    return ShowProps::group({ShowProps::roundedRect({-0.4 * s, 0, 0.8 * s, 0.42 * s}, 4, "#B07A45", 2), lid,
                             ShowProps::roundedRect({-0.05 * s, 0.3 * s, 0.1 * s, 0.12 * s}, 2, "#F6C445", 1.2)});
}

// Meant to run once per chest: the lid's shift is relative and four gems are added on each call.
// The lid takes a fixed 0.3 seconds, as no show speed is passed in.
void openChest(Node& box, double s) {
    if (const auto lid = box.childNamed("lid"))
        lid->run(scene::Action::group({scene::Action::rotateTo(0.9, 0.3), scene::Action::moveBy(-0.2 * s, 0.12 * s, 0.3)}));
    constexpr std::array<std::string_view, 4> gems{"#5B4BDB", "#E5484D", "#3DB36B", "#F6C445"};
    // The gems' centres run from -0.2 * s to 0.19 * s, inside the body's half width of 0.4 * s and
    // just above its rim at 0.42 * s.
    for (std::size_t i = 0; i < gems.size(); ++i)
        box.addChild(disc({-0.2 * s + 0.13 * s * static_cast<double>(i), 0.46 * s}, 0.07 * s, gems[i], 1));
}

void bubbles(Node* parent, QPointF at, double size, double speed, core::PCG32& random) {
    if (parent == nullptr) return;
    using scene::Action;
    for (int b = 0; b < 6; ++b) {
        // The draws happen in this order, radius, offset, drift, so reordering them changes what a
        // given seed produces.
        const double radius = random.doubleIn(3, 8), offset = random.doubleIn(-20, 20), drift = random.doubleIn(-10, 10);
        QColor film = Qt::white;
        film.setAlphaF(0.2);
        auto bubble = ShapeNode::circle(radius, {.fill = film, .stroke = Qt::white, .lineWidth = 1});
        bubble->setPosition({at.x() + offset, at.y()});
        parent->addChild(bubble);
        // Starts are staggered: at speed 1 the last bubble waits 0.75 seconds and is gone at 2.15.
        // Removal must come last in the sequence, after the rise and fade have finished.
        bubble->run(Action::sequence({Action::wait(b * 0.15 / speed),
                                      Action::group({Action::moveBy(drift, 1.2 * size, 1.4 / speed), Action::fadeOut(1.4 / speed)}),
                                      Action::removeFromParent()}));
    }
}

} // namespace kobble::stage::stories
