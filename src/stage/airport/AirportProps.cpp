/*
 * Builds the airport's small props as trees of filled shapes whose measurements are mostly
 * fractions of the size passed in. Each builder returns a new, unplaced node that the caller
 * positions, parents and records. The parts that move later carry names, which the arrival and
 * departure steps look up, so a renamed part would stop moving without any error.
 */
#include "stage/airport/AirportProps.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {
namespace {

using scene::ShapeNode;

// Outlined in the stage's ink with rounded corners where lines meet; plain below gives a fill
// alone, for bands laid over an inked shape.
ShapeNode::Style inked(std::string_view fill, double width) {
    return {.fill = scene::hexColour(fill), .stroke = scene::hexColour(scene::Effects::ink), .lineWidth = width,
            .join = Qt::RoundJoin};
}

ShapeNode::Style plain(std::string_view fill) { return {.fill = scene::hexColour(fill)}; }

} // namespace

std::shared_ptr<scene::Node> pilotCap(double s) {
    auto cap = scene::Node::make();
    cap->addChild(ShapeNode::rect(QRectF(-0.24 * s, 0, 0.48 * s, 0.16 * s), 4, inked("#1B2A4A", 1.5)));
    cap->addChild(ShapeNode::rect(QRectF(-0.24 * s, 0.02 * s, 0.48 * s, 0.04 * s), 0, plain("#F2C12E")));
    // The peak reaches from -0.1 to 0.32 of the size, off centre, so the cap points towards +x.
    cap->addChild(ShapeNode::ellipse(QRectF(-0.1 * s, -0.04 * s, 0.42 * s, 0.08 * s), inked("#111111", 1)));
    return cap;
}

std::shared_ptr<scene::Node> groundCrewKit(double s) {
    auto kit = scene::Node::make();
    auto vest = ShapeNode::rect(QRectF(-0.24 * s, 0.18 * s, 0.48 * s, 0.3 * s), 5, inked("#FF7A1A", 1.5));
    vest->setAlpha(0.95);
    vest->addChild(ShapeNode::rect(QRectF(-0.24 * s, 0.28 * s, 0.48 * s, 0.05 * s), 0, plain("#E8ECF2")));
    kit->addChild(vest);
    for (const auto& [name, x] : std::array{std::pair{"batonL", -0.3 * s}, std::pair{"batonR", 0.3 * s}}) {
        // The stick starts at y = 0 and rises from there, which puts its lower end at the point it
        // turns about.
        auto baton = ShapeNode::rect(QRectF(-2, 0, 4, 0.36 * s), 2,
                                     {.fill = scene::hexColour("#FF5A1F"), .stroke = scene::hexColour("#B23A0E")});
        baton->setName(name);
        baton->setPosition({x, 0.42 * s});
        kit->addChild(baton);
    }
    return kit;
}

std::shared_ptr<scene::Node> baggageCart(double s) {
    auto cart = scene::Node::make();
    cart->addChild(ShapeNode::rect(QRectF(-0.7 * s, 0.1 * s, 1.4 * s, 0.1 * s), 3, inked("#5C6375", 1.5)));
    // These are left edges: with a width of 0.16 the wheels span -0.58 to -0.42 and 0.42 to 0.58,
    // evenly about the middle.
    for (const double x : {-0.58 * s, 0.42 * s})
        cart->addChild(ShapeNode::ellipse(QRectF(x, 0, 0.16 * s, 0.16 * s), inked("#2A2A2A", 1.2)));
    constexpr std::array<std::string_view, 3> colours{"#E5484D", "#4F7CFF", "#1F9D55"};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Left edges fall at -0.6, -0.18 and 0.24, leaving gaps of 0.06 and ending at 0.6, within
        // the deck's 0.7. The bottom at 0.2 is exactly the deck's top.
        auto bag = ShapeNode::rect(QRectF((-0.6 + 0.42 * double(i)) * s, 0.2 * s, 0.36 * s, 0.28 * s), 4,
                                   inked(colours[i], 1.5));
        bag->setName("bag");
        cart->addChild(bag);
    }
    return cart;
}

std::shared_ptr<scene::Node> skyCloud(double s) {
    struct Puff {
        double x, y, r;
    };
    auto cloud = scene::Node::make();
    // Offsets and radii are shares of the size. Later puffs are added over earlier ones, and
    // uneven heights give the lumpy outline.
    for (const Puff& puff : {Puff{-0.5, 0, 0.32}, Puff{-0.1, 0.12, 0.42}, Puff{0.35, 0.02, 0.34}, Puff{0, -0.08, 0.3}}) {
        QColor white(Qt::white);
        white.setAlphaF(0.95);
        auto circle = ShapeNode::circle(puff.r * s, {.fill = white, .stroke = scene::hexColour("#D5DCE8"), .lineWidth = 1});
        circle->setPosition({puff.x * s, puff.y * s});
        cloud->addChild(circle);
    }
    return cloud;
}

} // namespace kobble::stage
