/*
 * Builds the contests' props out of ShowProps shapes, with nearly all measures as multiples of the
 * pet size `s` and y pointing up. A station is a node with a table as its first child; the add
 * functions hang further children on it and start their drop at once. Names on the children are
 * the only record of a station's state: makeTop passes one name from piece to piece, and
 * flipPancake finds the pile by another. The remaining builders return nodes that nothing here
 * animates.
 */
#include "stage/shows/contest/ContestProps.hpp"

#include "render/paint/HexColour.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <QPainterPath>
#include <array>
#include <cstdlib>
#include <numbers>

namespace kobble::stage {

using scene::Action;
using scene::Node;
using scene::ShapeNode;

namespace {

constexpr std::array<std::string_view, 5> kIngredients{"#E5484D", "#3DB36B", "#F6C445", "#F2A65A", "#8E6CC9"};
constexpr std::array<std::string_view, 5> kCakeLayers{"#F6E3C5", "#F2B7C5", "#C59B76", "#F6E3C5", "#B9E3C6"};
constexpr std::array<std::string_view, 5> kToppings{"#3DB36B", "#F6C445", "#8A5A3B", "#E5484D", "#FFFFFF"};
constexpr std::array<std::string_view, 5> kTowerBlocks{"#E5484D", "#5B4BDB", "#F6C445", "#3DB36B", "#F2A65A"};

// Any index picks a colour, negative ones counted from their size.
std::string_view colourOf(const std::array<std::string_view, 5>& list, int index) {
    // Taking the remainder first keeps abs within 0 to 4, even for the lowest int, whose absolute
    // value would overflow. -7 gives -2 and so entry 2. The 5 has to match the lists' length.
    return list[static_cast<std::size_t>(std::abs(index % 5))];
}

// The upper half of the disc, closed by its diameter; an ink outline with square ends.
std::shared_ptr<ShapeNode> halfDisc(QPointF centre, double radius, std::string_view fill, double line) {
    QPainterPath path;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    path.arcMoveTo(box, 0);
    // Qt measures angles for y down: the upper half of y-up points is the clockwise sweep.
    path.arcTo(box, 0, -180);
    path.closeSubpath();
    return ShapeNode::make(std::move(path), {.fill = render::hexColour(fill),
                                             .stroke = render::hexColour(ShowProps::ink), .lineWidth = line});
}

// The new piece becomes the station's top; the one below loses the name.
void makeTop(Node& station, const std::shared_ptr<Node>& piece) {
    // If the old piece kept the name, a lookup could return a lower layer, and a mishap would pull
    // that out from under the others.
    if (const auto old = station.childNamed(ContestProps::top)) old->setName({});
    piece->setName(std::string(ContestProps::top));
    station.addChild(piece);
}

} // namespace

std::shared_ptr<Node> ContestProps::station(std::string_view variant, double s) {
    auto station = Node::make();
    // For "bake" and "stack" the table must stay the only fixture: the side-by-side contest counts
    // the children less one to find the next piece's index. One more fixture would make the first
    // cake layer land at 0.72 * s instead of 0.58 * s.
    station->addChild(ShowProps::table(0.95 * s, s, variant == "stack" ? "#9AA9B3" : "#C98B4E"));
    if (variant == "cook") {
        station->addChild(ShowProps::roundedRect({-0.24 * s, 0.58 * s, 0.48 * s, 0.28 * s}, 4, "#5D5866", 1.8));
        station->addChild(ShowProps::line({{-0.34 * s, 0.8 * s}, {-0.24 * s, 0.8 * s}}, ShowProps::ink, 3));
    } else if (variant == "flip") {
        station->addChild(ShowProps::roundedRect({-0.3 * s, 0.58 * s, 0.6 * s, 0.06 * s}, 2, ShowProps::ink, 1));
        // An empty node that marks the bottom of the pile. Pancakes become its children, so their
        // positions count from here and its number of children is the height of the pile.
        auto anchor = Node::make();
        anchor->setName(std::string(stack));
        anchor->setPosition({0.25 * s, 0.58 * s});
        station->addChild(anchor);
    } else if (variant == "pizza") {
        auto dough = ShowProps::ellipse({-0.36 * s, 0.58 * s, 0.72 * s, 0.16 * s}, "#F2C77B", 1.8);
        dough->setName(std::string(base));
        station->addChild(dough);
        station->addChild(ShowProps::ellipse({-0.3 * s, 0.6 * s, 0.6 * s, 0.12 * s}, "#E5484D", 1));
    }
    return station;
}

std::shared_ptr<ShapeNode> ContestProps::ingredient(int index, double s) {
    return ShowProps::ellipse({-0.07 * s, -0.07 * s, 0.14 * s, 0.14 * s}, colourOf(kIngredients, index), 1.2);
}

void ContestProps::addLayer(Node& station, int i, double s, double speed) {
    // The width shrinks by 0.06 * s a layer, so an index of 10 or more would leave none. Layer 2
    // is 0.48 * s wide, starts at 1.26 * s and comes to rest at 0.86 * s, on the upper edge of
    // layer 1.
    const double half = (0.3 - 0.03 * i) * s;
    auto layer = ShowProps::roundedRect({-half, 0, 2 * half, 0.14 * s}, 4, colourOf(kCakeLayers, i), 1.6);
    layer->setPosition({0, (0.58 + 0.14 * i) * s + 0.4 * s});
    makeTop(station, layer);
    layer->run(Action::moveBy(0, -0.4 * s, 0.3 / speed));
}

void ContestProps::flipPancake(Node& station, double s, double speed) {
    auto pancake = ShowProps::ellipse({-0.2 * s, 0, 0.4 * s, 0.08 * s}, "#E8B067", 1.4);
    pancake->setPosition({0, 0.64 * s});
    station.addChild(pancake);
    // The pancake's own action holds this reference while the station holds the pancake, so a
    // shared pointer would tie them in a cycle until the action ended. shared_from_this needs a
    // station that is already owned by a shared_ptr.
    const std::weak_ptr<Node> home = station.shared_from_this();
    pancake->run(Action::sequence(
        {Action::group({Action::moveBy(0, 0.7 * s, 0.25 / speed), Action::rotateBy(std::numbers::pi, 0.5 / speed)}),
         Action::moveBy(0, -0.7 * s, 0.25 / speed), Action::perform([home, s](Node& landed) {
             const auto station = home.lock();
             const auto pile = station ? station->childNamed(stack) : nullptr;
             if (!pile) return;
             // The shape reaches from its origin upwards, so after the half turn it would hang
             // below its position. Turning it back lets it lie on the pile.
             landed.setRotation(0);
             // Counted before the pancake joins the pile: the first lies at 0, the third at 0.12 *
             // s.
             landed.setPosition({0, 0.06 * s * static_cast<double>(pile->children().size())});
             pile->addChild(landed.shared_from_this());
         })}));
}

void ContestProps::addTopping(Node& station, int i, double s, double speed) {
    auto topping = ShowProps::ellipse({-0.04 * s, -0.04 * s, 0.08 * s, 0.08 * s}, colourOf(kToppings, i), 1);
    // Scatters the toppings without a random source, so an index has a fixed place between -0.25 *
    // s and 0.24 * s. Indices 0, 1, 2 and 3 give -0.25, 0.12, -0.01 and -0.14 times s.
    const double x = static_cast<double>((37 * i) % 50 - 25) / 100 * s;
    topping->setPosition({x, 1.2 * s});
    topping->setName(std::string(top));
    station.addChild(topping);
    // Falls straight down, since x stays the same. The resting height varies by 0, 2 or 4 points,
    // which don't grow with the pet size.
    topping->run(Action::moveTo(x, 0.68 * s + 2 * (i % 3), 0.3 / speed));
}

void ContestProps::addBlock(Node& station, int i, double s, double speed) {
    auto block = ShowProps::roundedRect({-0.15 * s, 0, 0.3 * s, 0.18 * s}, 2, colourOf(kTowerBlocks, i), 1.5);
    // Blocks lean 2 points left and right in turn, so the tower looks hand-built. Block 3 stands 2
    // points to the right, starts at 1.62 * s and lands at 1.12 * s.
    block->setPosition({i % 2 == 0 ? -2.0 : 2.0, (0.58 + 0.18 * i) * s + 0.5 * s});
    makeTop(station, block);
    block->run(Action::moveBy(0, -0.5 * s, 0.25 / speed));
}

void ContestProps::plate(Node& station, double s) {
    station.addChild(ShowProps::ellipse({-0.3 * s, 0.88 * s, 0.6 * s, 0.1 * s}, "#FFFFFF", 1.4));
    station.addChild(ShowProps::ellipse({-0.16 * s, 0.9 * s, 0.32 * s, 0.12 * s}, "#F2A65A", 1.2));
    // The cover spans 0.52 * s and rises to 1.18 * s, enough to hide the food, which is 0.32 * s
    // wide and ends at 1.02 * s. The name lets the reveal find it and lift it off.
    auto cover = halfDisc({0, 0.92 * s}, 0.26 * s, "#C9D3DA", 1.8);
    cover->setName(std::string(dome));
    station.addChild(cover);
}

std::shared_ptr<Node> ContestProps::runway(double w, double s) {
    auto runway = ShowProps::group({ShowProps::polygon({{0, -0.1 * s}, {w, -0.1 * s}, {0.9 * w, 0.12 * s}, {0.1 * w, 0.12 * s}},
                                            "#F6F4F8", 1.4)});
    for (int k = 0; k < 6; ++k) {
        auto light = ShowProps::ellipse({-3, -3, 6, 6}, "#FFD66B", 0.6);
        // Six lights from 0.12 to 0.87 of the width, which keeps them inside the slanted ends.
        light->setPosition({(0.12 + 0.15 * k) * w, 0});
        runway->addChild(light);
    }
    return runway;
}

std::shared_ptr<Node> ContestProps::paperPlane(double s) {
    return ShowProps::group({ShowProps::polygon({{-0.25 * s, 0}, {0.25 * s, 0.04 * s}, {-0.12 * s, 0.12 * s}}, "#FFFFFF", 1.4),
                  ShowProps::polygon({{-0.25 * s, 0}, {0.25 * s, 0.04 * s}, {-0.1 * s, -0.05 * s}}, "#DCE6F2", 1.4)});
}

std::shared_ptr<Node> ContestProps::distanceFlag(const ShowProps& props, const std::string& name, double s) {
    // The label comes from the caller's ShowProps object, unlike the shapes, which are static
    // calls. It sits above the pole's tip at 0.6 * s.
    auto words = props.label(name, 0.13 * s, ShowProps::ink, 0.8 * s);
    words->setPosition({0.2 * s, 0.7 * s});
    return ShowProps::group({ShowProps::line({{0, 0}, {0, 0.6 * s}}, "#5D5866", 2),
                  ShowProps::polygon({{0, 0.6 * s}, {0.4 * s, 0.52 * s}, {0, 0.44 * s}}, "#F6C445", 1.2), words});
}

std::shared_ptr<Node> ContestProps::eggGadget(int score, double s) {
    auto gadget = ShowProps::group({ShowProps::ellipse({-0.08 * s, 0, 0.16 * s, 0.2 * s}, "#FFF8E8", 1.4)});
    if (score >= 8) {
        // The canopy's rim is at 0.6 * s; the two cords run from its ends to the egg's upper tip
        // at 0.2 * s.
        gadget->addChild(halfDisc({0, 0.6 * s}, 0.3 * s, "#E5484D", 1.6));
        for (const double side : {-0.3, 0.3})
            gadget->addChild(ShowProps::line({{side * s, 0.6 * s}, {0, 0.2 * s}}, ShowProps::ink, 1));
    } else if (score >= 6) {
        constexpr std::array<std::string_view, 3> colours{"#5B4BDB", "#F6C445", "#3DB36B"};
        for (int k = -1; k <= 1; ++k) {
            const double x = 0.14 * k * s;
            // Each string ends at 0.5 * s, just where a balloon centred at 0.58 * s with radius
            // 0.08 * s begins.
            gadget->addChild(ShowProps::line({{0, 0.2 * s}, {x, 0.5 * s}}, ShowProps::ink, 1));
            auto balloon = ShowProps::ellipse({-0.08 * s, -0.08 * s, 0.16 * s, 0.16 * s},
                                              colours[static_cast<std::size_t>(k + 1)], 1.2);
            balloon->setPosition({x, 0.58 * s});
            gadget->addChild(balloon);
        }
    } else {
        // The cushion lies below the origin, so the egg rests on its upper edge at 0.
        gadget->addChild(ShowProps::roundedRect({-0.16 * s, -0.08 * s, 0.32 * s, 0.08 * s}, 3, "#FFFFFF", 1.2));
    }
    return gadget;
}

std::shared_ptr<Node> ContestProps::crackedEgg(double s) {
    auto yolk = ShowProps::ellipse({-0.06 * s, -0.01 * s, 0.12 * s, 0.12 * s}, "#F6C445", 1);
    return ShowProps::group({ShowProps::ellipse({-0.22 * s, 0, 0.44 * s, 0.08 * s}, "#FFFFFF", 1.2), yolk});
}

} // namespace kobble::stage
