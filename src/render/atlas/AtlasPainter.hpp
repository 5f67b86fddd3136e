#pragma once

#include "content/atlas/AtlasPlaces.hpp"
#include "render/atlas/AtlasPaintContext.hpp"
#include "render/atlas/AtlasRegionNames.hpp"
#include "render/atlas/AtlasStampKey.hpp"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::render {
class FontLibrary;
}

namespace kobble::render::atlas {

class AtlasStamps;
class AtlasTrailDashes;
using content::atlas::Landmass;
using content::atlas::MapPoint;
using content::atlas::Region;

// Paints the world map. The map is designed 540 points wide: sizes are multiples of `u`, while
// positions come from the atlas's tables in the unit square, stretched to the canvas. Every layer is
// drawn on a copy of the painter, so a clip or a frame it sets ends with it, and every random
// choice comes from a fixed seed, so the same size and detail always give the same map. The
// painter draws the frame, the mainland's ground, the regions' names and the sea's decorations;
// what stands on the land (AtlasLand), the places' scenes (AtlasScenes), the sprites
// (AtlasSprites) and what moves (AtlasLifeMoment) are drawn through it.
struct AtlasPainter {
    AtlasPaintContext context;
    double w = 540;
    double h = 450;
    bool dark = false;
    double u = 1;
    int detail = 0; // 0 to 2: higher levels scatter more and add fine detail
    // The part of the map on screen, in the painter's points: what moves is drawn only near it.
    QRectF visible{0, 0, 540, 450};
    // The faces region names and the compass are lettered in; without them the default font.
    std::shared_ptr<const FontLibrary> fonts;
    std::string language = "en";
    // Where the life's small movers are drawn from pictures; without it they are drawn live.
    AtlasStamps* stamps = nullptr;
    // Where the trails are dashed from the pixels measured near them; without it they are stroked.
    AtlasTrailDashes* trailDashes = nullptr;

    // A painter of the whole w × h canvas in the map's unit.
    static AtlasPainter over(AtlasPaintContext context, double w, double h, bool dark, int detail);

    void paint() const;

    // The frame: colours, shapes and the sea.
    QColor k(std::string_view hex, double darkFactor = 0.62) const;
    static QPainterPath path(std::span<const QPointF> points, bool closed);
    QPainterPath coastPath(const Landmass& land) const;
    static QPainterPath curve(std::span<const QPointF> points, int steps);
    QPainterPath cell(const Region& region) const;
    void grid() const;
    void waves() const;
    void shore(const Landmass& land) const;

    // The mainland's ground and borders, what stands on it (AtlasLand, AtlasScenes) and the
    // regions' names.
    void mainland() const;
    // Where a region's name is lettered, clear of the view's pins (AtlasRegionNames.hpp).
    AtlasPinBoxes pinBoxes() const;
    QRectF regionNameBox(const Region& region, const AtlasPinBoxes& pins) const;
    void regionName(const Region& region, const AtlasPinBoxes& pins) const;
    QFont regionNameFont() const;
    static QString regionNameText(const Region& region);

    // The sea's decorations, drawn over everything else.
    void ferries() const;
    void seaLife() const;
    void compass() const;
    void cartouche() const;

    // Shared by the layers.
    QPointF at(double x, double y) const { return {x * w, y * h}; }
    QPointF at(MapPoint p) const { return at(p.x, p.y); }
    // Distance in map widths, the north-south difference stretched by the canvas's aspect.
    double mapDistance(double ax, double ay, double bx, double by) const;
    static QPainterPath ellipse(QPointF centre, double rx, double ry);
    static QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity)); }
    static QColor black(double opacity) { return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)); }
    static QColor withOpacity(QColor colour, double opacity);
    void fillEllipse(QPointF centre, double rx, double ry, const QBrush& shading) const;
    void fillPolygon(std::initializer_list<QPointF> points, const QBrush& shading) const;
    // Draws what `marks` draws around the point it is given at `at`, at `opacity`, from a picture
    // when there are stamps; `key` names what the marks look like.
    using Stamped = std::function<void(const AtlasPainter&, QPointF)>;
    void stamp(const AtlasStampKey& key, QPointF at, const Stamped& marks, double opacity = 1) const;
    // A white shape of `radius` points at `opacity`: `shape` draws it around the point, of the
    // radius and in the colour it is given; `key` names the shape, whatever its size.
    using Sized = std::function<void(const AtlasPainter&, QPointF, double, const QColor&)>;
    void sizedStamp(AtlasStampKey key, QPointF at, double radius, double opacity, const Sized& shape) const;
    QFont letteringFont(std::string_view face, double pixelSize, double tracking) const;
};

// A line of the given width, flat-capped and mitred unless told otherwise.
AtlasStrokeStyle atlasLine(double width, Qt::PenCapStyle cap = Qt::FlatCap, Qt::PenJoinStyle join = Qt::MiterJoin,
                           std::vector<double> dash = {});

} // namespace kobble::render::atlas
