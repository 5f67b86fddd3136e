#pragma once

#include "scene/graph/Node.hpp"

#include <string>
#include <string_view>

namespace kobble::scene {

// The police props of the stage as nodes, each with its origin at its bottom centre and
// `size` (or `width`) points per 100 prop units: the flashing light bar, the time-out stool and
// the sign post with a text on its board.
struct PoliceProps {
    PoliceProps() = delete;

    static constexpr std::string_view flashKey = "flash";
    static constexpr std::string_view lampA = "lampA"; // red
    static constexpr std::string_view lampB = "lampB"; // blue
    static constexpr double restingAlpha = 0.8;
    static constexpr double brightAlpha = 1.0;
    static constexpr double dimAlpha = 0.55;

    // `width` points wide and 0.7 × width tall; both lamps resting.
    static std::shared_ptr<Node> lightBar(double width);
    // Red and blue take turns, a phase each; under reduce motion both stay lit, steady. Restarting
    // replaces the flashing that runs.
    static void startFlashing(Node& lightBar, bool reduceMotion);
    static void stopFlashing(Node& lightBar);

    static std::shared_ptr<Node> stool(double size);
    // How high a pet sits on a stool of `size`.
    static double seatHeight(double stoolSize);

    // The text on one line, or on two with the last word alone on the second.
    static std::shared_ptr<Node> sign(double size, const std::string& text);
};

} // namespace kobble::scene
