/*
 * Builds the jar, magnifier and bench of the stories as fresh nodes from the outlined shapes; the
 * court's hearing puts its judge behind the bench.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryShapes.hpp"

namespace kobble::stage::stories {

using scene::Node;
using namespace shapes;

std::shared_ptr<Node> cookieJar(double s) {
    auto jar = ShowProps::roundedRect({-0.28 * s, 0, 0.56 * s, 0.62 * s}, 10, "#DCEFF7", 2);
    jar->setAlpha(0.85);
    // The lid overlaps the jar by 0.02 s, so no gap shows between them. Lid and crumbs are
    // siblings of the jar, not its children, so its alpha leaves them opaque.
    auto node = ShowProps::group({jar, ShowProps::roundedRect({-0.3 * s, 0.6 * s, 0.6 * s, 0.1 * s}, 3, "#E5484D", 1.6)});
    // Crumbs of cookies left at the bottom, as small at any size.
    for (const double c : {-0.12, 0.02, 0.1}) node->addChild(filledDisc({c * s, 0.05 * s}, 2, "#B07A45"));
    return node;
}

std::shared_ptr<Node> magnifier(double s) {
    // The handle ends about 0.23 s along the diagonal, which is where the rim of the lens begins:
    // its centre lies 0.35 s out and its radius is 0.12 s.
    auto lens = disc({0.25 * s, 0.25 * s}, 0.12 * s, "#DCEFF7", 2.5);
    lens->setAlpha(0.9);
    return ShowProps::group({ShowProps::line({{0, 0}, {0.16 * s, 0.16 * s}}, "#8A5A3B", 4), lens});
}

std::shared_ptr<Node> bench(double s) {
    return ShowProps::group({ShowProps::roundedRect({-0.8 * s, 0, 1.6 * s, 0.95 * s}, 4, "#8A5A3B", 2.2),
                             ShowProps::roundedRect({-0.85 * s, 0.9 * s, 1.7 * s, 0.1 * s}, 2, "#6B4228", 1.6),
                             ShowProps::roundedRect({0.45 * s, s, 0.22 * s, 0.08 * s}, 2, "#C98B4E", 1.2)});
}

} // namespace kobble::stage::stories
