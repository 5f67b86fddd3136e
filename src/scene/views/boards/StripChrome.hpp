#pragma once

#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Transformed.hpp"

#include <QColor>

namespace kobble::scene {

// What the broadcast strips share: a row of segments cut to rounded corners, bordered inside in
// `border`, over a soft black shadow (25 %) dropped `drop` points.
struct StripLook {
    double radius;
    QColor border;
    double shadowRadius;
    double drop;
};
std::shared_ptr<Layered> framedStrip(ViewPtr row, const StripLook& look);

// A segment of a strip: `text` padded, on a plain `fill`; `stretch` makes it as tall as the strip.
ViewPtr stripSegment(ViewPtr text, double horizontal, double vertical, QColor fill, bool stretch);

// Starts the strip 40 points to the left and clear, and springs it into place.
void slideIn(Transformed& strip, double response);

} // namespace kobble::scene
