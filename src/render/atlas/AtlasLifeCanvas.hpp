#pragma once

#include "render/atlas/AtlasFoamStrip.hpp"
#include "render/atlas/AtlasLifeFrame.hpp"
#include "render/atlas/AtlasStamps.hpp"
#include "render/atlas/AtlasTrailDashes.hpp"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstddef>
#include <vector>

namespace kobble::render::atlas {

// Paints the frames of the map's life, keeping what the next frame can use again: the coasts'
// strip the foam runs in, the pixels near each trail, each cloud and small mover as a picture, and
// the images that the view has let go of. Its frames look as `AtlasLifeMoment::life` draws them; what
// is drawn from a picture stands within an eighth of a pixel of its place, a gull within a quarter.
// Used by one thread at a time.
class AtlasLifeCanvas {
public:
    // A null image when the view has no area or is larger than any screen.
    QImage paint(const AtlasLifeFrame& frame, double pixelRatio);
    // What it keeps for the frames to come, in bytes.
    std::size_t keptBytes() const;

private:
    // What the foam's strip was measured for.
    struct StripKey {
        QSize pixels;
        QTransform toPixels;
        double reach = 0;
        bool operator==(const StripKey&) const = default;
    };
    // A cloud drawn with its centre a fraction of a pixel, in quarters, past a pixel's corner.
    struct CloudPicture {
        int index;
        QPoint quarter;
        QImage image;
        QPoint corner; // of the picture, from that pixel
    };
    // What every cloud picture was drawn for: the pixels a map point spans and the appearance.
    struct CloudLook {
        double pixelsPerPoint = 0;
        double unit = 0;
        bool dark = false;
        bool operator==(const CloudLook&) const = default;
    };

    QImage cleared(QSizeF size, double pixelRatio);
    void keep(const QImage& image);
    const CloudPicture& cloudPicture(const AtlasPainter& painter, const AtlasCloudPlace& cloud,
                                     const AtlasQuarterPlace& place, double pixelsPerPoint);

    std::vector<QImage> images_;
    QSizeF imagesSize_;
    double imagesRatio_ = 0;
    StripKey stripKey_;
    AtlasFoamStrip strip_;
    CloudLook cloudLook_;
    std::vector<CloudPicture> clouds_;
    AtlasStamps stamps_;
    AtlasTrailDashes trails_;
};

} // namespace kobble::render::atlas
