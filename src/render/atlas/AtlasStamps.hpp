#pragma once

#include "render/atlas/AtlasPaintContext.hpp"
#include "render/atlas/AtlasPictureSheets.hpp"
#include "render/atlas/AtlasStampKey.hpp"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QTransform>

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>

class QPainter;

namespace kobble::render::atlas {

// A point in pixels, as pictures are drawn for it: from a whole pixel, a number of quarter pixels
// (0 to 3 each way) past its corner; a point that rounds up to the next pixel is drawn from there.
struct AtlasQuarterPlace {
    static constexpr int quarters = 4;
    QPoint pixel;
    QPoint quarter;
    QPointF fraction() const { return QPointF(quarter) / quarters; }
};
AtlasQuarterPlace atlasQuarterPlace(QPointF pixels);

// A picture of recorded marks, drawn with their origin a fraction of a pixel past `corner`'s
// pixel: the marks' own corner lies at `corner` from that pixel.
struct AtlasMarksPicture {
    QImage image;
    QPoint corner;
};
AtlasMarksPicture atlasMarksPicture(const AtlasTerrainCommands& commands, QPointF fraction, double pixelsPerPoint);

// Small things of the life that move without changing their look (boats, kites, trail dots,
// gulls in one pose, puffs of smoke and glints of one size), each drawn once per quarter of a
// pixel its place can fall on and then copied, instead of being filled and stroked every frame.
// A picture lands within an eighth of a pixel of where its marks would, a quarter for a mover put
// `onHalfPixels`. The pictures are for one zoom and look, and bounded: what does not fit is drawn
// live.
class AtlasStamps {
public:
    // What the pictures may hold: every place and size of a whole cycle at the usual zooms.
    static constexpr std::size_t mostBytes = AtlasPictureSheets::mostSheets * AtlasPictureSheets::sheetBytes;

    // Marks drawn around the origin in map points, on the recording context given.
    using Marks = std::function<void(const AtlasPaintContext&)>;

    // Starts a frame drawn on `painter` through `toPixels` (a scale and a shift, no turn), from
    // map points to its pixels, for a map of `unit` and darkness: the pictures kept are for one look.
    void begin(QPainter& painter, const QTransform& toPixels, double unit, bool dark);
    // Draws `marks` with their origin at the map point `at`, at `opacity`; `key` names what they
    // look like.
    void stamp(const AtlasStampKey& key, QPointF at, const Marks& marks, double opacity = 1);
    double pixelsPerPoint() const { return look_.pixelsPerPoint; }
    // The map point nearest `at` that falls on a half pixel: a mover drawn in many poses takes
    // four places a pixel rather than sixteen, so a whole cycle of its pictures fits.
    QPointF onHalfPixels(QPointF at) const;
    // The pixels the pictures kept hold.
    std::size_t bytes() const { return sheets_.bytes(); }

private:
    struct Kept {
        AtlasStampKey key;
        QPoint quarter;
        bool operator==(const Kept&) const = default;
    };
    // A picture on the sheets, with its corner from the pixel its origin lies in.
    struct Picture {
        AtlasSheetCell at;
        QPoint corner;
    };
    // Only the bucket: pictures are found by the whole key.
    struct KeptHash {
        std::size_t operator()(const Kept& kept) const;
    };
    // What every picture was drawn for.
    struct Look {
        double pixelsPerPoint = 0;
        double unit = 0;
        bool dark = false;
        bool operator==(const Look&) const = default;
    };

    void forget();
    std::optional<Picture> drawn(const AtlasTerrainCommands& commands, QPointF fraction);

    QPainter* painter_ = nullptr;
    QTransform toPixels_;
    Look look_;
    std::unordered_map<Kept, Picture, KeptHash> pictures_;
    AtlasPictureSheets sheets_;
};

} // namespace kobble::render::atlas
