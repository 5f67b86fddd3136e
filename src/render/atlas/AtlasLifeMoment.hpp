#pragma once

#include "content/atlas/AtlasPlaces.hpp"
#include "render/atlas/AtlasSprites.hpp"

#include <QPointF>

#include <span>
#include <vector>

namespace kobble::render::atlas {

struct AtlasPainter;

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

// What moves on the map at the moment `t` in seconds, drawn through `map` in the order the life
// layer draws it; each part draws only what lies near the part of the map on screen.
class AtlasLifeMoment {
public:
    AtlasLifeMoment(const AtlasPainter& map, double t) : map_(map), t_(t), sprites_(map) {}

    void life(std::span<const content::atlas::Place> trails) const;
    // What moves between the foam below and the clouds above.
    void lifeBetween(std::span<const content::atlas::Place> trails) const;
    AtlasFoamLine foamLine() const;
    // The width the foam's line breathes out to on a map of unit `u`.
    static double widestFoam(double u);
    void foam() const;
    void glints() const;
    void trailsMoving(std::span<const content::atlas::Place> places) const;
    void sailing() const;
    void smoke() const;
    void kites() const;
    void beam() const;
    void gulls() const;
    // The clouds that show, in drawing order.
    std::vector<AtlasCloudPlace> cloudsAt() const;
    void clouds() const;

private:
    const AtlasPainter& map_;
    double t_;
    AtlasSprites sprites_;
};

} // namespace kobble::render::atlas
