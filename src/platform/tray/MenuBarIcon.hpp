#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

namespace kobble::platform {

// The tray's small pet: a head with two pointed ears on broad shoulders, with two eyes, drawn in
// one colour on transparency. The outline look says the pets are put away, the star that a
// household event runs, the dot that something waits for the user; the star and the dot sit on a
// transparent margin cut out of the pet. A household in chaos adds one to five paws to the right
// of the pet, in the colour of its level, and the icon grows wider to hold them.
struct MenuBarIcon {
    MenuBarIcon() = delete;

    // The drawing's own square, in which every shape below is placed.
    static constexpr double side = 18;
    // Beside the square: a space, then each paw with a thin space between two.
    static constexpr double pawSpace = 3;
    static constexpr double pawWidth = 11;
    static constexpr double pawHeight = 10;
    static constexpr double pawGap = 2;

    // The pet's outline from the left shoulder over the ears to the right shoulder, left open at
    // the bottom.
    static QPainterPath silhouettePath();
    // One paw, a pad under four toes, in its pawWidth by pawHeight box from the origin.
    static QPainterPath pawPath();
    // The paws' colour at a chaos level of 1 to 5, deeper as it rises.
    static QColor pawColour(int chaosLevel);
    // The drawing's width for a chaos level (0 to 5; more counts as 5): the square alone at 0.
    static double width(int chaosLevel);

    // An image `pixels` high (none below 1 pixel) with the pet drawn in `ink`: square, or wider
    // with the paws of a chaos level of 1 or more.
    static QImage image(bool outline, bool star, bool dot, int pixels, QColor ink, int chaosLevel = 0);
};

} // namespace kobble::platform
