/*
 * Draws small demonstration props and sets them in motion. demo builds the still prop for an id
 * and runDemo later acts on that same node, so the two share demoOf and rely on matching child
 * names. Some effects change or move the prop itself, while foam and bubbles use a separate layer
 * and a point passed in by the caller. Durations are divided by the speed v, which therefore must
 * not be zero.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryShapes.hpp"

#include <QPainterPath>
#include <array>
#include <tuple>

namespace kobble::stage::stories {

using scene::Node;
using scene::ShapeNode;
using namespace shapes;

namespace {

enum class Demo { battery, rocket, bubbles, magnet, rainbow, balloon, volcano };

// An unrecognised id becomes the volcano. Building and running both go through here, so such an id
// gets the volcano's shape and also its foam.
Demo demoOf(std::string_view id) {
    if (id == "battery") return Demo::battery;
    if (id == "rocket") return Demo::rocket;
    if (id == "bubbles") return Demo::bubbles;
    if (id == "magnet") return Demo::magnet;
    if (id == "rainbow") return Demo::rainbow;
    if (id == "balloon") return Demo::balloon;
    return Demo::volcano;
}

// A half circle about `centre`: the upper half when `upper`, else the lower, open along its diameter.
std::shared_ptr<ShapeNode> halfArc(QPointF centre, double radius, bool upper, std::string_view colour, double width) {
    // Starts at the arc's own angle-zero point, which keeps arcTo from adding a joining line.
    QPainterPath arc(centre + QPointF(radius, 0));
    // Qt sweeps angles for y down: in the node's y-up points a negative sweep passes over the top.
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, upper ? -180 : 180);
    return ShapeNode::make(std::move(arc), {.stroke = scene::hexColour(colour), .lineWidth = width, .cap = Qt::RoundCap,
                                            .join = Qt::RoundJoin});
}

} // namespace

std::shared_ptr<Node> goggles(double s) {
    // The inner edges of the lenses lie 0.12 - 0.09 = 0.03 s from the middle, exactly where the
    // bridge begins and ends.
    auto pair = ShowProps::group({disc({-0.12 * s, 0}, 0.09 * s, "#BFE6FA", 2), disc({0.12 * s, 0}, 0.09 * s, "#BFE6FA", 2),
                                  ShowProps::line({{-0.03 * s, 0}, {0.03 * s, 0}}, ShowProps::ink, 2)});
    pair->setZPosition(3);
    return pair;
}

std::shared_ptr<Node> demo(std::string_view id, double s) {
    auto node = Node::make();
    switch (demoOf(id)) {
    case Demo::battery: {
        node->addChild(ShowProps::ellipse({-0.2 * s, 0, 0.4 * s, 0.24 * s}, "#C9A46A", 1.6));
        // The wire ends just inside the bulb's rim; the bulb is added afterwards and covers the
        // tip.
        node->addChild(ShowProps::line({{0.1 * s, 0.2 * s}, {0.25 * s, 0.45 * s}}, "#E5484D", 1.5));
        auto bulb = disc({0.28 * s, 0.52 * s}, 0.08 * s, "#F6F4F8", 1.4);
        // runDemo looks the bulb up by this name, and without a match nothing lights.
        bulb->setName("bulb");
        node->addChild(std::move(bulb));
        break;
    }
    case Demo::rocket:
        node->addChild(ShowProps::polygon({{-0.06 * s, 0}, {0.06 * s, 0}, {0.06 * s, 0.36 * s}, {0, 0.48 * s}, {-0.06 * s, 0.36 * s}},
                                          "#FFFFFF", 1.4));
        break;
    case Demo::bubbles: node->addChild(ShowProps::roundedRect({-0.12 * s, 0, 0.24 * s, 0.18 * s}, 3, "#BFE6FA", 1.4)); break;
    case Demo::magnet:
        node->addChild(halfArc({0, 0.2 * s}, 0.14 * s, false, "#E5484D", 0.07 * s));
        for (int i = 0; i < 3; ++i) {
            auto clip = ShowProps::roundedRect({(0.3 + 0.08 * i) * s, 0, 0.04 * s, 0.1 * s}, 0, "#9AA9B3", 0.8);
            // All three clips share one name, so runDemo walks the children instead of asking for
            // a single one.
            clip->setName("clip");
            node->addChild(std::move(clip));
        }
        break;
    case Demo::rainbow: node->addChild(ShowProps::polygon({{-0.12 * s, 0}, {0.12 * s, 0}, {0, 0.22 * s}}, "#DCEFF7", 1.4)); break;
    case Demo::balloon:
        node->addChild(ShowProps::ellipse({-0.14 * s, 0.1 * s, 0.28 * s, 0.34 * s}, "#E5484D", 1.6));
        node->addChild(ShowProps::line({{0, 0.1 * s}, {0, 0}}, ShowProps::ink, 1));
        break;
    case Demo::volcano:
        node->addChild(ShowProps::polygon({{-0.28 * s, 0}, {0.28 * s, 0}, {0.07 * s, 0.4 * s}, {-0.07 * s, 0.4 * s}}, "#B07A45", 1.8));
        break;
    }
    return node;
}

void runDemo(std::string_view id, Node& apparatus, Node* layer, QPointF at, double s, double v, core::PCG32& random) {
    using scene::Action;
    switch (demoOf(id)) {
    case Demo::battery:
        if (auto* bulb = dynamic_cast<ShapeNode*>(apparatus.childNamed("bulb").get())) {
            // The style is changed as a copy and set back whole, so the outline stays as it was
            // and only the fill differs.
            auto style = bulb->style();
            style.fill = scene::hexColour("#FFD66B");
            bulb->setStyle(style);
        }
        break;
    case Demo::rocket: apparatus.run(Action::moveBy(0, 2.2 * s, 0.9 / v)); break;
    case Demo::bubbles: bubbles(layer, at + QPointF(0, 0.3 * s), 1.4 * s, v, random); break;
    case Demo::magnet:
        for (const auto& child : apparatus.children())
            if (child->name() == "clip") child->run(Action::moveTo(0.2 * s, 0, 0.4 / v));
        break;
    case Demo::rainbow: {
        constexpr std::array<std::string_view, 6> bands{"#E5484D", "#F2A65A", "#F6C445", "#3DB36B", "#5B8DEF", "#8E6CC9"};
        for (std::size_t f = 0; f < bands.size(); ++f) {
            // Radii shrink from 0.7 to 0.4 s in steps of 0.06 s; with strokes 0.05 s wide, that
            // leaves gaps of 0.01 s.
            auto band = halfArc({0.9 * s, 0}, (0.7 - 0.06 * static_cast<double>(f)) * s, true, bands[f], 0.05 * s);
            // Hidden before the wait, or the band would show at once. The bands start 0.1 / v
            // apart, so the last begins at 0.5 / v and is fully in at 0.8 / v.
            band->setAlpha(0);
            band->run(Action::sequence({Action::wait(static_cast<double>(f) * 0.1 / v), Action::fadeIn(0.3 / v)}));
            // As children of the apparatus, the bands fade and leave together with it.
            apparatus.addChild(std::move(band));
        }
        break;
    }
    // Scaling works from the node's origin, where the string ends, so that end stays put while the
    // balloon swells to 1.4 and settles at 1.2.
    case Demo::balloon: apparatus.run(Action::sequence({Action::scaleTo(1.4, 0.6 / v), Action::scaleTo(1.2, 0.3 / v)})); break;
    case Demo::volcano: {
        if (layer == nullptr) break;
        // The foam: puffs stacked a few points apart whatever the size.
        const double y = at.y() + 0.4 * s;
        // The stack starts at the crater's rim, 0.4 s above the base, and its offsets are not
        // scaled. With at.y() = 300, s = 50 puts the puffs from 320 to 340, and s = 100 from 340
        // to 360.
        constexpr std::array<std::tuple<double, double, std::string_view>, 6> foam{
            {{-6, 0, "#F7A8C4"}, {0, 4, "#FFFFFF"}, {6, 8, "#F7A8C4"}, {-6, 12, "#FFFFFF"}, {0, 16, "#F7A8C4"}, {6, 20, "#FFFFFF"}}};
        for (const auto& [dx, dy, colour] : foam) scene::Effects::puff({at.x() + dx, y + dy}, *layer, s, colour);
        break;
    }
    }
}

} // namespace kobble::stage::stories
