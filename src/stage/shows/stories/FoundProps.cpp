/*
 * Draws the small things that turn up in the stories, looked up by name. A table pairs each name
 * with a drawing that adds its shapes to a node it is handed, and the lookup makes that node, runs
 * the matching row and returns it. An unknown name gives a star instead of an empty node. Cookie
 * and sock are also builders in their own right, and the table's rows for them just wrap these.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "scene/graph/Colour.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryShapes.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <utility>

namespace kobble::stage::stories {

using scene::Node;
using scene::ShapeNode;
using namespace shapes;

namespace {

using Drawing = std::function<void(Node&, const ShowProps&, double)>;

// Unfilled outlines, so the coils behind show through the ones in front.
void coils(Node& node, const ShowProps&, double s) {
    // The coils step by whole points whatever the size: a rope stays a rope when drawn small.
    for (int i = 0; i < 3; ++i) {
        // The three coils start 0, 2 and 4 points to the right and 0, 3 and 6 points up.
        auto coil = ShapeNode::ellipse({-0.14 * s + 2 * i, 3.0 * i, 0.28 * s, 0.12 * s},
                                       {.stroke = scene::hexColour("#C9A46A"), .lineWidth = 2.4, .cap = Qt::RoundCap,
                                        .join = Qt::RoundJoin});
        node.addChild(std::move(coil));
    }
}

// Ten corners at steps of 36 degrees, alternating between the tips and the notches of five arms.
void starfish(Node& node, const ShowProps&, double s) {
    std::vector<QPointF> points;
    for (int i = 0; i < 10; ++i) {
        // Point 0 is at 90 degrees with the long radius, so one arm points straight up, its tip at
        // 0.18 s + 0.18 s = 0.36 s. The lift of 0.18 s below keeps the lowest tips, at 234 and 306
        // degrees, about 0.03 s above the origin.
        const double angle = (90.0 + 36.0 * i) * std::numbers::pi / 180, radius = (i % 2 == 0 ? 0.18 : 0.07) * s;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle) + 0.18 * s);
    }
    node.addChild(ShowProps::polygon(points, "#F2A65A", 1.4));
}

void button(Node& node, const ShowProps&, double s) {
    node.addChild(disc({0, 0.1 * s}, 0.1 * s, "#5B4BDB", 1.4));
    // The holes are placed and sized in points while the disc scales: at a size of 110 the disc
    // has a radius of 11 points and the holes reach about 7.7 points from its centre.
    for (const auto& [dx, dy] : std::array<std::pair<double, double>, 4>{{{-4, 4}, {4, 4}, {-4, -4}, {4, -4}}})
        node.addChild(filledDisc({dx, 0.1 * s + dy}, 2, "#FFFFFF"));
}

void glow(Node& node, const ShowProps&, double s) {
    // A soft halo as wide as the glow around the disc.
    auto halo = filledDisc({0, 0.14 * s}, 0.2 * s, "#7FE3F0");
    // The alpha is set on the halo alone. The disc is added afterwards as a sibling, so it stays
    // opaque and lies on top.
    halo->setAlpha(0.35);
    node.addChild(std::move(halo));
    node.addChild(filledDisc({0, 0.14 * s}, 0.12 * s, "#7FE3F0"));
}

// The count of 17 stands here and in the table below and must match the rows. One row too many
// does not compile; one too few leaves a row with an empty function, which throws when called.
const std::array<std::pair<std::string_view, Drawing>, 17>& drawings() {
    // Built on the first call and shared by later ones, which makes returning a reference sound.
    // Where a name occurs twice, the first row wins.
    static const std::array<std::pair<std::string_view, Drawing>, 17> table{{
        {"sock", [](Node& n, const ShowProps&, double s) { n.addChild(sock(s)); }},
        {"cookie", [](Node& n, const ShowProps&, double s) { n.addChild(cookie(s)); }},
        {"shell", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::polygon({{-0.15 * s, 0}, {0.15 * s, 0}, {0, 0.24 * s}}, "#F7C3B0", 1.6));
         }},
        {"bottle", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::roundedRect({-0.07 * s, 0, 0.14 * s, 0.3 * s}, 4, "#7FD1AE", 1.4));
             n.addChild(square({-0.04 * s, 0.08 * s, 0.08 * s, 0.12 * s}, "#FFF8E8", 0.8));
         }},
        {"duck", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::ellipse({-0.16 * s, 0, 0.32 * s, 0.16 * s}, "#F6C445", 1.4));
             n.addChild(disc({0.1 * s, 0.2 * s}, 0.08 * s, "#F6C445", 1.4));
         }},
        {"boot", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::polygon({{-0.1 * s, 0}, {0.2 * s, 0}, {0.2 * s, 0.08 * s}, {0, 0.12 * s}, {0, 0.32 * s},
                                            {-0.1 * s, 0.32 * s}},
                                           "#5D5866", 1.4));
         }},
        {"starfish", starfish},
        {"key", [](Node& n, const ShowProps&, double s) {
             // The shaft starts at -0.04 s, just inside the ring's right edge at -0.03 s, so the
             // two join without a gap.
             n.addChild(disc({-0.1 * s, 0.12 * s}, 0.07 * s, "#F6C445", 1.4));
             n.addChild(square({-0.04 * s, 0.1 * s, 0.24 * s, 0.04 * s}, "#F6C445", 1.2));
         }},
        {"map", [](Node& n, const ShowProps& props, double s) {
             n.addChild(ShowProps::roundedRect({-0.14 * s, 0, 0.28 * s, 0.2 * s}, 2, "#F2E2B8", 1.4));
             // The cross is a written character, so this row needs the props passed in for their
             // typeface; the other rows ignore them.
             n.addChild(placedLabel(props, cross, 0.1 * s, "#E5484D", {0.05 * s, 0.07 * s}));
         }},
        {"tank", [](Node& n, const ShowProps&, double s) {
             // The radius is half the width, which rounds both ends into half circles. The valve
             // then sits on top at 0.34 s.
             n.addChild(ShowProps::roundedRect({-0.07 * s, 0, 0.14 * s, 0.34 * s}, 0.07 * s, "#E5484D", 1.4));
             n.addChild(square({-0.03 * s, 0.34 * s, 0.06 * s, 0.05 * s}, "#9AA0A8", 1));
         }},
        {"camera", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::roundedRect({-0.15 * s, 0, 0.3 * s, 0.2 * s}, 3, "#5D5866", 1.4));
             n.addChild(disc({0, 0.1 * s}, 0.06 * s, "#BFE6FA", 1.2));
         }},
        {"goggles", [](Node& n, const ShowProps&, double s) {
             // The strap goes in first so that the lenses cover it. Both are centred at 0.065 s,
             // and the lenses leave 2 * (0.08 - 0.065) = 0.03 s of strap showing between them.
             n.addChild(ShapeNode::rect({-0.18 * s, 0.05 * s, 0.36 * s, 0.03 * s}, 0, {.fill = scene::hexColour("#241F2B")}));
             for (const double x : {-0.08, 0.08}) n.addChild(disc({x * s, 0.065 * s}, 0.065 * s, "#F2A65A", 1.4));
         }},
        {"rope", coils},
        {"fish", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::ellipse({-0.14 * s, 0.04 * s, 0.26 * s, 0.12 * s}, "#8FB8DE", 1.4));
             n.addChild(ShowProps::polygon({{0.1 * s, 0.1 * s}, {0.2 * s, 0.18 * s}, {0.2 * s, 0.02 * s}}, "#8FB8DE", 1.4));
             n.addChild(ShowProps::polygon({{-0.02 * s, 0.14 * s}, {0.06 * s, 0.3 * s}, {0.08 * s, 0.14 * s}}, "#BFE6FA", 1.2));
         }},
        {"rock", [](Node& n, const ShowProps&, double s) {
             n.addChild(ShowProps::polygon(
                 {{-0.14 * s, 0}, {0.14 * s, 0}, {0.1 * s, 0.14 * s}, {-0.02 * s, 0.2 * s}, {-0.12 * s, 0.12 * s}}, "#B8B3BE", 1.4));
         }},
        {"glow", glow},
        {"button", button},
    }};
    return table;
}

} // namespace

std::shared_ptr<Node> found(const ShowProps& props, const std::string& name, double size) {
    auto node = Node::make();
    const auto& table = drawings();
    // The match is exact, capitals included. The projection compares the names alone, since the
    // functions beside them cannot be compared.
    const auto row = std::ranges::find(table, std::string_view(name), &std::pair<std::string_view, Drawing>::first);
    if (row != table.end()) {
        row->second(*node, props, size);
    } else {
        node->addChild(placedLabel(props, "\u2605", 0.4 * size, "#F6C445", {0, 0}));
    }
    return node;
}

// Centred on its origin, so its lower half reaches 0.12 s below the point where it is placed.
std::shared_ptr<Node> cookie(double s) {
    auto node = Node::make();
    node->addChild(disc({0, 0}, 0.12 * s, "#D9A066", 1.4));
    // Unlike the button's holes, the chips are fractions of s and keep their places at any size.
    // The farthest reaches about 0.08 s from the centre, inside the disc's 0.12 s.
    for (const auto& [x, y] : std::array<std::pair<double, double>, 3>{{{-0.04, 0.03}, {0.04, -0.02}, {0.01, 0.06}}})
        node->addChild(filledDisc({x * s, y * s}, 0.018 * s, "#5A3A22"));
    return node;
}

// The leg rises above the origin and the toe points right, dipping to 0.02 s below it. One outline
// is enough, so this returns the shape itself and not a group.
std::shared_ptr<ShapeNode> sock(double s) {
    return ShowProps::polygon({{-0.06 * s, 0.3 * s}, {0.06 * s, 0.3 * s}, {0.06 * s, 0.1 * s}, {0.18 * s, 0.04 * s},
                               {0.16 * s, -0.02 * s}, {-0.06 * s, 0}},
                              "#7FB2F0", 1.4);
}

} // namespace kobble::stage::stories
