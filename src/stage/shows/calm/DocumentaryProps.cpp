/*
 * Builds the film's sign, pointer and shaft of light from shapes scaled by `s`; only the sign
 * carries an action of its own.
 */
#include "stage/shows/calm/DocumentaryProps.hpp"

#include "scene/graph/Action.hpp"

namespace kobble::stage::calm {

using scene::Action;

std::shared_ptr<scene::Node> rec(const ShowProps& props, double s) {
    auto dot = ShowProps::ellipse({-0.07 * s, -0.07 * s, 0.14 * s, 0.14 * s}, "#E5484D", 0);
    // The blink runs on the dot alone, so the label beside it stays steady.
    dot->run(Action::repeatForever(Action::sequence({Action::fadeAlphaTo(0.2, 0.5), Action::fadeAlphaTo(1, 0.5)})));
    // Written as film crews write it, in any language.
    auto label = props.label("REC", 0.16 * s, "#FFFFFF");
    label->setPosition({0.25 * s, 0});
    return ShowProps::group({dot, label});
}

std::shared_ptr<scene::Node> cursorArrow(double s) {
    // The other points all lie below the first one, so placing the node puts the tip itself on the
    // target.
    return ShowProps::polygon({{0, 0},
                               {0, -0.5 * s},
                               {0.12 * s, -0.38 * s},
                               {0.22 * s, -0.58 * s},
                               {0.29 * s, -0.55 * s},
                               {0.19 * s, -0.35 * s},
                               {0.35 * s, -0.35 * s}},
                              "#FFFFFF", 2);
}

std::shared_ptr<scene::Node> sunbeam(double s) {
    // The shaft widens from 0.4 × `s` at the top to 1.4 × `s` at the foot.
    auto beam = ShowProps::polygon({{-0.2 * s, 3.6 * s}, {0.2 * s, 3.6 * s}, {0.7 * s, 0}, {-0.7 * s, 0}}, "#FFE7A3", 0);
    beam->setAlpha(0.45);
    return beam;
}

} // namespace kobble::stage::calm
