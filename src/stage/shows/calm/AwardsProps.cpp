/*
 * Draws the carpet as one thin strip, from 0.1 × `s` below its origin to 0.02 × `s` above.
 */
#include "stage/shows/calm/AwardsProps.hpp"

#include "stage/shows/props/ShowProps.hpp"

namespace kobble::stage::calm {

std::shared_ptr<scene::Node> redCarpet(double width, double s) {
    return ShowProps::roundedRect({0, -0.1 * s, width, 0.12 * s}, 2, "#C7253E", 1.2);
}

} // namespace kobble::stage::calm
