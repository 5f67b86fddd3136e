#pragma once

#include "content/household/Belonging.hpp"

#include <QImage>
#include <QSizeF>
#include <optional>
#include <string>

class QPainter;

namespace kobble::render {

// A belonging as a small still picture for rows and cards: the same pieces the stage draws, in
// its own colours and condition, standing on the middle of the bottom edge and as large as the
// shorter side allows. Decoration beside the belonging's name.
struct BelongingIcon {
    std::string prop;
    std::string color;
    std::string color2;
    content::BelongingCondition condition = content::BelongingCondition::fine;

    friend bool operator==(const BelongingIcon&, const BelongingIcon&) = default;

    // Paints into (0, 0, size) of the painter's coordinates (y down), leaving its state as it was.
    void draw(QPainter& painter, QSizeF size) const;
    // A transparent picture `size` points at `scale` pixels per point; none when a side is empty.
    std::optional<QImage> image(QSizeF size, double scale) const;
};

} // namespace kobble::render
