#pragma once

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the regions' names are lettered so that the pins the atlas view stands over the map never
// cover them.
namespace kobble::render::atlas {

// The boxes, in the points of a w × h map at its least zoom, that the view's pins take: each
// place's disc with the name tag under it and the home with its row of pets (`fixed`), and the
// spots the friends' cottages gather around (`cottages`). Pins keep their size as the map zooms
// while the map grows, so a name clear of them at the least zoom stays clear at every zoom.
// `tags` measures the pins' name tags, in the face the view letters them in.
struct AtlasPinBoxes {
    std::vector<QRectF> fixed;
    std::vector<QRectF> cottages;
};
[[nodiscard]] AtlasPinBoxes atlasPinBoxes(double w, double h, const QFontMetricsF& tags);

// The box a name of `size` is lettered in, centred on `spot`: its own spot in the region table
// when that is clear of every pin, otherwise the nearest spot around it, inside `region` and with
// the whole box inside `canvas`, clear of every pin; failing that, clear of the places and the
// home alone; failing that too, the table's spot.
[[nodiscard]] QRectF regionNameBox(QPointF spot, QSizeF size, const QPainterPath& region, const QRectF& canvas,
                                   const AtlasPinBoxes& pins);

} // namespace kobble::render::atlas
