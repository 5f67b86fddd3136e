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

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// The line the foam draws along every coast, in map points.
struct AtlasFoamLine {
    double width;
    double opacity;
    double dash, gap;
    double phase;
};

// Where a cloud of the life drifts: the index in its table, its centre and its size in points.
struct AtlasCloudPlace {
    int index;
    QPointF at;
    double size;
};

// Paints the world map. The map is designed 540 points wide: sizes are multiples of `u`, while
// positions come from the atlas's tables in the unit square, stretched to the canvas. Every layer is
// drawn on a copy of the painter, so a clip or a frame it sets ends with it, and every random
// choice comes from a fixed seed, so the same size and detail always give the same map.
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

    // The mainland and what stands on it, in the order `mainland()` draws them.
    void mainland() const;
    std::vector<MapPoint> scatter(std::string_view region, int count, double gap, std::uint64_t seed, double coast,
                                  double pins, double home,
                                  const std::function<bool(double, double)>& within = {}) const;
    void terrain() const;
    QPainterPath riverPath() const;
    void river() const;
    void lakes() const;
    void fieldsAndVillage() const;
    void fineDetail() const;
    void roads() const;
    void bridges(const std::vector<QPainterPath>& roads) const;
    void towns() const;
    // Where a region's name is lettered, clear of the view's pins (AtlasRegionNames.hpp).
    AtlasPinBoxes pinBoxes() const;
    QRectF regionNameBox(const Region& region, const AtlasPinBoxes& pins) const;
    void regionName(const Region& region, const AtlasPinBoxes& pins) const;
    QFont regionNameFont() const;
    static QString regionNameText(const Region& region);
    // The little scene of every place, or of the one place of the atlas equal to `only`; the
    // props around them, which grow with the detail level.
    void scenes(const std::optional<content::atlas::Place>& only = std::nullopt) const;
    void sceneExtras(const std::optional<content::atlas::Place>& only = std::nullopt) const;

    // The sea's decorations, drawn over everything else.
    void ferries() const;
    void seaLife() const;
    void compass() const;
    void cartouche() const;

    // Landscape sprites, standing on their anchor.
    void mountain(QPointF p, double s) const;
    void pine(QPointF p, double s) const;
    void tree(QPointF p, double s, std::string_view tint) const;
    void cactus(QPointF p, double s) const;
    void palm(QPointF p, double s) const;

    // Scene sprites.
    void house(QPointF p, double s, std::string_view wall, std::string_view roof) const;
    void boat(QPointF p, double s, std::string_view sail) const;
    void dune(QPointF p, double s) const;
    void reeds(QPointF p, double s) const;
    void lilyPad(QPointF p, double s, bool flower) const;
    void field(QPointF p, double s, std::string_view colour, bool rows) const;
    void umbrella(QPointF p, double s, std::string_view canopy) const;
    void castle(QPointF p, double s) const;
    void lighthouse(QPointF p, double s) const;
    void kite(QPointF p, double s, std::string_view cloth) const;
    void mesa(QPointF p, double s) const;

    // Small sprites.
    void tuft(QPointF p, double s, std::string_view colour) const;
    void flower(QPointF p, double s, std::string_view colour) const;
    void bush(QPointF p, double s, std::string_view colour) const;
    void rock(QPointF p, double s, std::string_view colour) const;
    void sheep(QPointF p, double s) const;
    void duck(QPointF p, double s) const;
    void frog(QPointF p, double s) const;
    void lamp(QPointF p, double s) const;
    void fence(QPointF a, QPointF b) const;

    // What moves on the map, for the moment t in seconds, in the order the life layer draws it;
    // each draws only what lies near the part of the map on screen.
    void life(double t, std::span<const content::atlas::Place> trails) const;
    // What moves between the foam below and the clouds above.
    void lifeBetween(double t, std::span<const content::atlas::Place> trails) const;
    AtlasFoamLine foamLine(double t) const;
    // The width the foam's line breathes out to.
    double widestFoam() const;
    void foam(double t) const;
    void glints(double t) const;
    void trailsMoving(double t, std::span<const content::atlas::Place> places) const;
    void sailing(double t) const;
    void wake(QPointF p, double s) const;
    void smoke(double t) const;
    void kites(double t) const;
    void beam(double t) const;
    void gulls(double t) const;
    // The clouds that show at the moment t, in drawing order.
    std::vector<AtlasCloudPlace> cloudsAt(double t) const;
    // One cloud of `size` units and its shadow, centred on `at`.
    void cloud(QPointF at, double size) const;
    void clouds(double t) const;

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
