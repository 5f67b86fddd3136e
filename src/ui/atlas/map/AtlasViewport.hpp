#pragma once

#include "content/atlas/AtlasPlaces.hpp"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace kobble::ui::atlas {

// The map's zoom and pan inside a view of any size. At scale s the map is drawn s times as large
// and the view shows the part of it that begins at the pan; a scale of 1 shows the whole map.
struct AtlasViewport {
    static constexpr double minScale = 1;
    static constexpr double maxScale = 3.4;

    double scale = 1;
    // The view's top-left corner inside the zoomed map, in view points; none means centred.
    std::optional<QPointF> pan;
    // The view size the pan was last fitted to.
    std::optional<QSizeF> layoutSize;

    bool operator==(const AtlasViewport&) const = default;

    // The pan in use for a view of `size`: the stored one, or the centred one, kept within the map.
    QPointF effectivePan(QSizeF size) const;
    QPointF project(content::atlas::MapPoint point, QSizeF size) const;
    // Keeps the same part of the map in view at a new size; a size without area changes nothing.
    void resize(QSizeF size);
    void move(QPointF delta, QSizeF size);
    // Zooms to `target` (kept within 1 to 3.4) with the map point under `anchor` staying there.
    void zoom(double target, QPointF anchor, QSizeF size);
    // The next zoom stop inward (direction above 0) or outward; the viewport does not change.
    double step(int direction) const;
};

// The map's detail level for a scale: 0 for the whole map, 1 from 1.35, 2 from 2.1.
int detailForScale(double scale);

} // namespace kobble::ui::atlas
