#pragma once

#include "brain/mind/reports/TimeOut.hpp"

#include <vector>

namespace kobble::stage {

struct Surface;

// Where a sentence is served on a display's floor. Stools form one row from a spot near an edge
// toward the middle of the screen; a desk or a box takes the spot near the pet unless another
// scene or a crowd of pets already stands there. Lengths scale with the pet size P.
struct TimeOutSpots {
    TimeOutSpots() = delete;

    static constexpr double stoolGap = 1.9;     // × P between the stools of a row
    static constexpr double edgeInset = 2.6;    // × P from a floor end to its spots
    static constexpr double sceneSpacing = 4.5; // × P: a desk or box keeps this far from another scene
    static constexpr double crowdRadius = 3.2;  // × P around a spot
    static constexpr int crowded = 2;           // pets around a spot that make it crowded

    // A scene already on the display.
    struct Standing {
        brain::SentenceKind kind = brain::SentenceKind::stool;
        double x = 0;
        int slot = 0;
    };
    struct Spot {
        double x = 0;
        int slot = 0;
        double dir = 1; // toward the middle of the floor: the sign's side and the row's way
        bool operator==(const Spot&) const = default;
    };

    // `row`: the display's scenes; `others`: the x of the other shown pets on that display.
    static Spot place(brain::SentenceKind kind, const Surface& floor, double petX, const std::vector<Standing>& row,
                      const std::vector<double>& others, double petSize);
    // +1 when the floor's middle lies right of `x`.
    static double towardMiddle(const Surface& floor, double x);
};

} // namespace kobble::stage
