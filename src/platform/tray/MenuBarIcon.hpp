#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

namespace kobble::platform {

// The tray's small pet: a head with two pointed ears on broad shoulders, with two eyes, drawn in
// one colour on transparency. The outline look says the pets are put away, the star that a
// household event runs, the dot that something waits for the user; the star and the dot sit on a
// transparent margin cut out of the pet.
struct MenuBarIcon {
    MenuBarIcon() = delete;

    // The drawing's own square, in which every shape below is placed.
    static constexpr double side = 18;

    // The pet's outline from the left shoulder over the ears to the right shoulder, left open at
    // the bottom.
    static QPainterPath silhouettePath();

    // A square image of `pixels` (none below 1 pixel) drawn in `ink`.
    static QImage image(bool outline, bool star, bool dot, int pixels, QColor ink);
};

} // namespace kobble::platform
