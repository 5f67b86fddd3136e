#pragma once

#include "share/moment/MomentCaptions.hpp"
#include "share/moment/MomentFormat.hpp"

#include <QColor>
#include <QString>
#include <vector>

class QPainter;

namespace kobble::render {
class Theme;
}

// What a moment video shows over the stage: caption bubbles, the title tag and the corner mark.
// Painted in the frame's pixels, y down, in the theme's fonts.
namespace kobble::share::MomentOverlay {

// The captions up at `time`, oldest first; the newest sits lowest. Each fades in over 0.2 s and
// out over its last 0.25 s.
void drawCaptions(QPainter& painter, const render::Theme& theme, const MomentLayout& layout,
                  const std::vector<const Caption*>& up, double time);
// The moment's title in a pill near the top, fading in and gone from 2.4 s on.
void drawTag(QPainter& painter, const render::Theme& theme, const MomentLayout& layout, const QString& tag,
             double time);

struct Mark {
    QColor ink;   // light on the dark backdrops
    QString link; // the line under the mark; none when empty
};
void drawMark(QPainter& painter, const render::Theme& theme, const MomentLayout& layout, const Mark& mark);

} // namespace kobble::share::MomentOverlay
