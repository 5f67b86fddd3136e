/*
 * Builds party game props from simple shapes, each gathered under one parent node. Most
 * measurements are fractions of size, with y growing upwards from the base, so a prop scales with
 * the pets; corner radii and line widths stay fixed in points. The order of addChild matters where
 * shapes overlap, since later ones are meant to lie over earlier ones.
 */
#include "stage/shows/games/PartyProps.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <array>
#include <utility>

namespace kobble::stage::games {

// Two plates with two triangles between them whose tips meet at 0.36, the middle of the 0.72 total
// height; the lower triangle is coloured as the sand.
std::shared_ptr<scene::Node> hourglass(double size) {
    auto glass = scene::Node::make();
    glass->addChild(ShowProps::roundedRect({-0.2 * size, 0, 0.4 * size, 0.06 * size}, 2, "#8A5A3B", 1.4));
    glass->addChild(ShowProps::roundedRect({-0.2 * size, 0.66 * size, 0.4 * size, 0.06 * size}, 2, "#8A5A3B", 1.4));
    glass->addChild(ShowProps::polygon({{-0.15 * size, 0.66 * size}, {0.15 * size, 0.66 * size}, {0, 0.36 * size}}, "#DCEFF7", 1.4));
    glass->addChild(ShowProps::polygon({{-0.15 * size, 0.06 * size}, {0.15 * size, 0.06 * size}, {0, 0.36 * size}}, "#F2C77B", 1.4));
    return glass;
}

std::shared_ptr<scene::Node> boombox(double size) {
    auto box = scene::Node::make();
    box->addChild(ShowProps::roundedRect({-0.3 * size, 0, 0.6 * size, 0.34 * size}, 5, "#5B4BDB", 1.8));
    // With radius 0.1 the speakers reach from 0.06 to 0.26 on either side, inside the body's half
    // width of 0.3.
    for (const double x : {-0.16, 0.16}) {
        auto speaker = scene::ShapeNode::circle(0.1 * size, ShowProps::outlined("#2A2251", 1.4));
        speaker->setPosition({x * size, 0.16 * size});
        box->addChild(speaker);
    }
    // The handle starts and ends on the body's top edge at 0.34, so a change to the body's height
    // has to be made here too.
    QPainterPath handle({-0.2 * size, 0.34 * size});
    handle.lineTo(-0.12 * size, 0.46 * size);
    handle.lineTo(0.12 * size, 0.46 * size);
    handle.lineTo(0.2 * size, 0.34 * size);
    auto style = ShowProps::outlined(ShowProps::ink, 2);
    // The path is open, and a fill would close it into a solid shape; without one only the outline
    // of the handle shows.
    style.fill.reset();
    box->addChild(scene::ShapeNode::make(std::move(handle), style));
    return box;
}



// Picks the drawing by exact name; an unknown kind falls through to the box, so the result is
// never null.
std::shared_ptr<scene::Node> hidingSpot(std::string_view kind, double size) {
    const double s = size;
    auto spot = scene::Node::make();
    if (kind == "plant") {
        spot->addChild(ShowProps::polygon({{-0.3 * s, 0}, {0.3 * s, 0}, {0.38 * s, 0.45 * s}, {-0.38 * s, 0.45 * s}}, "#D9774A", 2));
        // Each pair is a leaf's centre and relative height. For {0, 1.35} the ellipse is 0.8 ×
        // 1.35 = 1.08 high and reaches from 0.35 to 1.43; starting at 0.35 tucks its foot below
        // the pot's rim at 0.45.
        for (const auto& [cx, h] : std::array<std::pair<double, double>, 5>{{{-0.35, 1.15}, {0, 1.35}, {0.35, 1.1}, {-0.15, 0.95}, {0.18, 1.0}}})
            spot->addChild(scene::ShapeNode::ellipse({(cx - 0.22) * s, 0.35 * s, 0.44 * s, 0.8 * h * s}, ShowProps::outlined("#3DB36B", 1.8)));
    } else if (kind == "basket") {
        spot->addChild(ShowProps::polygon({{-0.55 * s, 0}, {0.55 * s, 0}, {0.65 * s, 0.95 * s}, {-0.65 * s, 0.95 * s}}, "#E2B36B", 2));
        // Bands at 0.24, 0.48 and 0.72, all below the rim at 0.95.
        for (int k = 1; k <= 3; ++k) spot->addChild(ShowProps::line({{-0.6 * s, k * 0.24 * s}, {0.6 * s, k * 0.24 * s}}, "#B98A4E", 1.5));
    } else if (kind == "lamp") {
        spot->addChild(ShowProps::roundedRect({-0.04 * s, 0, 0.08 * s, 0.9 * s}, 0, "#5D5866", 1.2));
        spot->addChild(ShowProps::polygon({{-0.6 * s, 0.75 * s}, {0.6 * s, 0.75 * s}, {0.35 * s, 1.35 * s}, {-0.35 * s, 1.35 * s}}, "#FFD66B", 2));
        // Added last so that it covers the pole, which is just 0.08 wide, over its full height of
        // 0.9.
        spot->addChild(scene::ShapeNode::ellipse({-0.55 * s, 0, 1.1 * s, 0.9 * s}, ShowProps::outlined("#F6EFE4", 1.8)));
    } else if (kind == "screen") {
        const std::array<std::string_view, 3> fills{"#F2D7A6", "#EBC98F", "#F2D7A6"};
        // The panels start at -0.75, -0.25 and 0.25 and are 0.5 wide, so they touch and the screen
        // is centred on the origin.
        for (int k = 0; k < 3; ++k) spot->addChild(ShowProps::roundedRect({k * 0.5 * s - 0.75 * s, 0, 0.5 * s, 1.3 * s}, 3, fills[static_cast<std::size_t>(k)], 2));
    } else {
        spot->addChild(ShowProps::roundedRect({-0.6 * s, 0, 1.2 * s, 1.0 * s}, 3, "#C98B4E", 2));
        spot->addChild(ShowProps::line({{-0.6 * s, 0.75 * s}, {0.6 * s, 0.75 * s}}, "#8A5A3B", 2));
        // A flap that rises from the box's top left corner, so the box looks open.
        spot->addChild(ShowProps::polygon({{-0.6 * s, s}, {-0.8 * s, 1.25 * s}, {-0.3 * s, 1.15 * s}}, "#B07A45", 1.6));
    }
    return spot;
}

// The length is in points and is not multiplied by size, which affects just the tag's height. A
// thin dark line along the thick one gives the rope its core.
std::shared_ptr<scene::Node> rope(double width, double size) {
    auto rope = scene::Node::make();
    rope->addChild(ShowProps::line({{0, 0}, {width, 0}}, "#B98A4E", 5));
    rope->addChild(ShowProps::line({{0, 0}, {width, 0}}, "#8A5A3B", 1.2));
    // Half the tag's 8 points is taken off to centre it: a rope of 200 has its tag from 96 to 104.
    rope->addChild(ShowProps::roundedRect({width / 2 - 4, -0.12 * size, 8, 0.24 * size}, 2, "#E5484D", 1.2));
    return rope;
}

} // namespace kobble::stage::games
