// The music props: the instruments a band or an orchestra plays and the applause meter.
#include "stage/shows/props/ShowProps.hpp"

#include <QPainterPath>

namespace kobble::stage {

using scene::Node;

// Later shapes in the list cover earlier ones. Positions and extents are fractions of s, while
// corner radii and line widths are in points and stay the same at any size. Nothing here writes
// words, so it needs no theme and can be static.
std::shared_ptr<Node> ShowProps::instrument(std::string_view id, double s) {
    if (id == "drums")
        return group({roundedRect({-0.2 * s, -0.35 * s, 0.4 * s, 0.26 * s}, 4, "#E5484D", 1.6),
                      ellipse({-0.2 * s, -0.13 * s, 0.4 * s, 0.08 * s}, "#F6F4F8", 1.4),
                      line({{-0.1 * s, 0.05 * s}, {-0.16 * s, 0.22 * s}}, "#B98A4E", 2),
                      line({{0.1 * s, 0.05 * s}, {0.16 * s, 0.22 * s}}, "#B98A4E", 2)});
    if (id == "keytar") {
        auto keytar = group({roundedRect({-0.3 * s, -0.05 * s, 0.6 * s, 0.14 * s}, 4, "#5B4BDB", 1.6)});
        // Six keys of 0.05 s at a step of 0.07 s leave gaps of 0.02 s. The first starts at -0.24 s
        // and the last ends at 0.07 * 5 - 0.24 + 0.05 = 0.16 s, inside the body's right end at 0.3
        // s.
        for (int k = 0; k < 6; ++k)
            keytar->addChild(roundedRect({0.07 * s * k - 0.24 * s, -0.02 * s, 0.05 * s, 0.07 * s}, 0, "#FFFFFF", 0.6));
        return keytar;
    }
    if (id == "kazoo") return group({roundedRect({0, 0.12 * s, 0.26 * s, 0.07 * s}, 3, "#F6C445", 1.2)});
    // Only the triangle's outline shows.
    if (id == "triangle") return group({polygon({{0, 0}, {0.22 * s, 0}, {0.11 * s, 0.2 * s}}, "#00000000", 2)});
    if (id == "maracas")
        return group({ellipse({-0.07 * s, 0.05 * s, 0.14 * s, 0.14 * s}, "#3DB36B", 1.2),
                      ellipse({0.11 * s, 0.05 * s, 0.14 * s, 0.14 * s}, "#3DB36B", 1.2)});
    if (id == "tuba")
        return group({ellipse({-0.13 * s, -0.13 * s, 0.36 * s, 0.36 * s}, "#F6C445", 1.6),
                      ellipse({0.05 * s, 0.12 * s, 0.26 * s, 0.2 * s}, "#FFD66B", 1.4)});
    return group({ellipse({-0.12 * s, -0.12 * s, 0.28 * s, 0.24 * s}, "#C98B4E", 1.6),
                  roundedRect({0.12 * s, -0.03 * s, 0.3 * s, 0.05 * s}, 0, "#8A5A3B", 1)});
}

std::shared_ptr<Node> ShowProps::applauseMeter(double s) const {
    auto bar = roundedRect({-0.11 * s, 0.05 * s, 0.22 * s, 2.1 * s}, 4, "#FF9A62", 0);
    bar->setName(std::string(meterFill));
    // The scale works from the node's origin at the floor: at 0.02 the bar spans 0.001 s to 0.043
    // s, a sliver, and at 1 it spans 0.05 s to 2.15 s, just inside the 2.2 s frame.
    bar->setYScale(0.02);
    auto heart = label("\u2665", 0.3 * s, "#E5484D");
    heart->setPosition({0, 2.4 * s});
    return group({roundedRect({-0.16 * s, 0, 0.32 * s, 2.2 * s}, 6, "#2A2251", 2), bar, heart});
}

} // namespace kobble::stage
