/*
 * Paints the mainland from the ground up: region colours, light patches, borders, then terrain,
 * roads, towns and scenes through a painter clipped to the coast, and last the coast line and
 * region names. regionNameBox() measures with the same font and text that regionName() draws, so
 * the place it finds fits the letters.
 */
#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasLand.hpp"
#include "render/atlas/AtlasRandom.hpp"
#include "render/atlas/AtlasScenes.hpp"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>

namespace kobble::render::atlas {
namespace {

constexpr int kLightPatchTries = 70;
constexpr double kLightPatchClearance = 0.02;

struct LabelOffset {
    double dx;
    double dy;
};
// In plain points, not units of the map, so the halo keeps its width while the letters grow.
constexpr LabelOffset kHaloOffsets[] = {{-1.2, 0}, {1.2, 0}, {0, -1.2}, {0, 1.2}, {-1, -1}, {1, 1}};

} // namespace

// Everything on the mainland, in the one order that decides what covers what.
void AtlasPainter::mainland() const {
    const Landmass& land = Landmass::mainland();
    const QPainterPath coast = coastPath(land);
    // The clip is set on a copy's context; whatever must end at the coast has to be drawn through
    // onLand.
    AtlasPainter onLand(*this);
    onLand.context.clip(coast);

    for (const Region& region : Region::all()) onLand.context.fill(onLand.cell(region), k(region.land));

    AtlasRandom random(11);
    const QColor patch = white(dark ? 0.04 : 0.1);
    for (int i = 0; i < kLightPatchTries; ++i) {
        const double x = random.in(0.05, 0.95);
        const double y = random.in(0.1, 0.9);
        // A rejected point uses two random numbers and a kept one four, so a change to this limit
        // or to the coast also moves the patches that follow.
        if (land.clearance({x, y}) < kLightPatchClearance) continue;
        const double rx = (14 + 20 * random.unit()) * u;
        const double ry = (6 + 8 * random.unit()) * u;
        onLand.fillEllipse(at(x, y), rx, ry, patch);
    }

    const AtlasStrokeStyle border = atlasLine(2.2 * u, Qt::RoundCap, Qt::MiterJoin, {7 * u, 5 * u});
    // A pass of its own after all the fills, since a neighbour filled later would cover the half
    // of the border lying on its side.
    for (const Region& region : Region::all()) onLand.context.stroke(onLand.cell(region), white(dark ? 0.3 : 0.85), border);

    const AtlasLand standing(onLand);
    standing.terrain();
    standing.river();
    standing.lakes();
    standing.fieldsAndVillage();
    standing.fineDetail();
    standing.roads();
    standing.towns();
    const AtlasScenes scenes(onLand, std::nullopt);
    scenes.scenes();
    scenes.extras();

    // A stroke lies half on each side of its path, so the clipped onLand would lose the seaward
    // half.
    context.stroke(coast, k("#E8D49E"), atlasLine(2 * u));
    if (detail < 2) {
        const AtlasPinBoxes pins = pinBoxes();
        for (const Region& region : Region::all()) regionName(region, pins);
    }
}

// The floor of 10 keeps names legible on small maps: a unit of 0.5 would give 6.5.
QFont AtlasPainter::regionNameFont() const { return letteringFont("Fredoka-Bold", std::max(13 * u, 10.0), 2); }

QString AtlasPainter::regionNameText(const Region& region) { return QString::fromStdString(region.name()).toUpper(); }

AtlasPinBoxes AtlasPainter::pinBoxes() const { return atlasPinBoxes(w, h, QFontMetricsF(letteringFont("Fredoka-SemiBold", 11, 0))); }

QRectF AtlasPainter::regionNameBox(const Region& region, const AtlasPinBoxes& pins) const {
    const QSizeF size = QFontMetricsF(regionNameFont()).size(Qt::TextSingleLine, regionNameText(region));
    // Cutting the cell by the coast keeps sea within it from counting as room for the name.
    const QPainterPath land = cell(region).intersected(coastPath(Landmass::mainland()));
    // The namespace is needed because this member hides the free function of the same name.
    return atlas::regionNameBox(at(region.label), size, land, QRectF(0, 0, w, h), pins);
}

// Letter-spaced capitals across the land, with a halo that keeps them readable over any sprite.
void AtlasPainter::regionName(const Region& region, const AtlasPinBoxes& pins) const {
    const QString name = regionNameText(region);
    const QFont font = regionNameFont();
    const QColor ink = dark ? white(0.5) : QColor::fromRgbF(0.14f, 0.12f, 0.17f, 0.5f);
    const QColor halo = dark ? black(0.4) : white(0.75);
    const QPointF a = regionNameBox(region, pins).center();
    // All halo copies go down before the ink, or they would cover the letters.
    for (const LabelOffset& offset : kHaloOffsets) context.draw({name, font, halo}, a + QPointF(offset.dx, offset.dy));
    context.draw({name, font, ink}, a);
}

} // namespace kobble::render::atlas
