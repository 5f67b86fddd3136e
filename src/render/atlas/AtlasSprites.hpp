#pragma once

#include <QPointF>

#include <string_view>

namespace kobble::render::atlas {

struct AtlasPainter;

// The map's little pictures, each standing on its anchor `p` at size `s` in points, drawn through
// `map` in its colours (dimmed in the dark). Landscape, scene and small sprites, and the clouds.
class AtlasSprites {
public:
    explicit AtlasSprites(const AtlasPainter& map) : map_(map) {}

    // Landscape sprites.
    void mountain(QPointF p, double s) const;
    void pine(QPointF p, double s) const;
    void tree(QPointF p, double s, std::string_view tint) const;
    void cactus(QPointF p, double s) const;
    void palm(QPointF p, double s) const;
    // One cloud of `size` units and its shadow, centred on `at`.
    void cloud(QPointF at, double size) const;

    // Scene sprites.
    void house(QPointF p, double s, std::string_view wall, std::string_view roof) const;
    void boat(QPointF p, double s, std::string_view sail) const;
    void wake(QPointF p, double s) const;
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

private:
    const AtlasPainter& map_;
};

} // namespace kobble::render::atlas
