#include "stage/shows/calm/CalmProps.hpp"

#include "stage/shows/props/ShowProps.hpp"

namespace kobble::stage::calm {

std::shared_ptr<scene::Node> breathingBalloon(double s) {
    auto shine = ShowProps::ellipse({-0.14 * s, 0.05 * s, 0.09 * s, 0.14 * s}, "#FFFFFF", 0);
    shine->setAlpha(0.7);
    return ShowProps::group({ShowProps::line({{0, -0.9 * s}, {0, -0.25 * s}}, "#5D5866", 1.2),
                             ShowProps::ellipse({-0.25 * s, -0.3 * s, 0.5 * s, 0.6 * s}, "#8EC5F2", 2), shine});
}

} // namespace kobble::stage::calm
