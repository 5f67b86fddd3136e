/*
 * Turns one life frame into an image in three layers: foam written straight into cleared pixels,
 * then the moving things through a painter, then clouds drawn from pictures. The foam strip and
 * the cloud pictures are caches tied to the view they were made for, so a stored key is compared
 * with the current view before they are drawn from. Images come from cleared() and return through
 * keep(); the caller's copy shares its pixels with the kept one until it is dropped.
 */
#include "render/atlas/AtlasLifeCanvas.hpp"

#include "render/atlas/AtlasCanvasImage.hpp"
#include "render/atlas/AtlasLifeGeometry.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kobble::render::atlas {
namespace {

// Images kept for frames to come: one on screen, one on its way there, one to paint.
constexpr std::size_t kKeptImages = 3;

double finiteOr(double value, double otherwise) { return std::isfinite(value) ? value : otherwise; }

} // namespace

// Taken out of the kept ones while it is painted: a second holder would make every change a copy.
QImage AtlasLifeCanvas::cleared(QSizeF size, double pixelRatio) {
    if (size != imagesSize_ || pixelRatio != imagesRatio_) {
        images_.clear();
        imagesSize_ = size;
        imagesRatio_ = pixelRatio;
    }
    // isDetached() holds only while this vector has the sole reference to the pixels. An image the
    // caller still shows is therefore passed over, and a new one is made when none is free.
    const auto free = std::ranges::find_if(images_, &QImage::isDetached);
    if (free == images_.end()) return atlasCanvasImage(size, pixelRatio);
    QImage image = std::move(*free);
    // The moved-from entry has to go, or a null image would take up one of the kept places.
    images_.erase(free);
    image.fill(Qt::transparent);
    return image;
}

void AtlasLifeCanvas::keep(const QImage& image) {
    // With three images held already this one is not kept; the caller still gets it, and its
    // pixels go when the caller lets go.
    if (images_.size() < kKeptImages) images_.push_back(image);
}

QImage AtlasLifeCanvas::paint(const AtlasLifeFrame& frame, double pixelRatio) {
    const double w = frame.size.width(), h = frame.size.height();
    // The comparisons are negated so that a NaN width or height is turned away along with zero and
    // negative ones.
    if (!(w > 0) || !(h > 0)) return {};
    QImage image = cleared(frame.size, pixelRatio);
    if (image.isNull()) return image;
    const double s = std::isfinite(frame.scale) && frame.scale > 0 ? frame.scale : 1;
    const QPointF o(finiteOr(frame.origin.x(), 0), finiteOr(frame.origin.y(), 0));
    const double pixelsPerPoint = s * pixelRatio;
    AtlasPainter life = AtlasPainter::over(AtlasPaintContext{}, w, h, frame.dark, frame.detail);
    // The part of the map on screen, in map points, which the life's parts cull against: a view
    // 800 wide at scale 2 with origin 400 shows x from 200 to 600.
    life.visible = QRectF(o.x() / s, o.y() / s, w / s, h / s);

    // The foam first, straight into the cleared pixels; its strip reaches half the widest line
    // and the pixel its edge is smoothed over.
    const StripKey key{.pixels = image.size(),
                       .toPixels = QTransform(w * pixelsPerPoint, 0, 0, h * pixelsPerPoint, -o.x() * pixelRatio,
                                              -o.y() * pixelRatio),
                       .reach = AtlasLifeMoment::widestFoam(life.u) * pixelsPerPoint / 2 + 1};
    // Time is not in the key, and the reach is taken at the widest foam, so a still view uses one
    // strip while the surf breathes. With a unit of 1 and 2 pixels a point the reach is 4 * 2 / 2
    // + 1 = 5 pixels.
    if (!(key == stripKey_)) {
        strip_ = AtlasFoamStrip(AtlasLifeGeometry::coasts(), key.toPixels, key.pixels, key.reach);
        stripKey_ = key;
    }
    strip_.paint(image, AtlasLifeMoment(life, frame.t).foamLine(), pixelsPerPoint);

    // Drawn in the image's own pixels, so the clouds' pictures land on whole ones.
    image.setDevicePixelRatio(1);
    // Each later call applies to a point before the earlier ones: scale by s, shift by the origin,
    // then go to pixels. At scale 2, origin 400 and ratio 2, x = 300 lands on pixel (600 - 400) *
    // 2 = 400.
    const QTransform toPixels = QTransform::fromScale(pixelRatio, pixelRatio).translate(-o.x(), -o.y()).scale(s, s);
    trails_.begin(image, toPixels);
    life.trailDashes = &trails_;
    {
        // The painter must end with this block: copying a QImage that is still being painted makes
        // a deep copy, so keep() would no longer share the pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toPixels);
        life.context = AtlasPaintContext::live(painter);
        stamps_.begin(painter, toPixels, life.u, life.dark);
        life.stamps = &stamps_;
        // Made after the context, dashes and stamps are set in life, because its parts draw
        // through them.
        const AtlasLifeMoment moment(life, frame.t);
        moment.lifeBetween(frame.trails);
        // The clouds are placed in image pixels worked out by hand, so a transform left on the
        // painter would move them a second time.
        painter.resetTransform();
        const std::vector<AtlasCloudPlace> shown = moment.cloudsAt();
        std::erase_if(clouds_, [&](const CloudPicture& picture) {
            return std::ranges::none_of(shown, [&](const AtlasCloudPlace& cloud) { return cloud.index == picture.index; });
        });
        for (const AtlasCloudPlace& cloud : shown) {
            const AtlasQuarterPlace place = atlasQuarterPlace(toPixels.map(cloud.at));
            // The reference points into clouds_ and may not outlive the next call, which can add
            // or drop entries.
            const CloudPicture& picture = cloudPicture(life, cloud, place, pixelsPerPoint);
            painter.drawImage(place.pixel + picture.corner, picture.image);
        }
    }
    // Set back while the image has one holder, since a change after keep() would detach and copy
    // it. cleared() does not set the ratio on a reused image and relies on this.
    image.setDevicePixelRatio(pixelRatio);
    keep(image);
    return image;
}

std::size_t AtlasLifeCanvas::keptBytes() const {
    std::size_t bytes = strip_.bytes() + stamps_.bytes() + trails_.bytes();
    for (const QImage& image : images_) bytes += static_cast<std::size_t>(image.sizeInBytes());
    for (const CloudPicture& cloud : clouds_) bytes += static_cast<std::size_t>(cloud.image.sizeInBytes());
    return bytes;
}

const AtlasLifeCanvas::CloudPicture& AtlasLifeCanvas::cloudPicture(const AtlasPainter& painter,
                                                                   const AtlasCloudPlace& cloud,
                                                                   const AtlasQuarterPlace& place,
                                                                   double pixelsPerPoint) {
    const CloudLook look{.pixelsPerPoint = pixelsPerPoint, .unit = painter.u, .dark = painter.dark};
    // The cloud's size needs no field in the look: cloudsAt() derives it from the table index and
    // the unit, which are both compared.
    if (!(look == cloudLook_)) {
        clouds_.clear();
        cloudLook_ = look;
    }
    const auto found = std::ranges::find_if(clouds_, [&](const CloudPicture& picture) {
        return picture.index == cloud.index && picture.quarter == place.quarter;
    });
    if (found != clouds_.end()) return *found;

    // The cloud is recorded around the origin through a copy of the painter, leaving the live
    // context alone, and the commands then become a picture shifted by the quarter's fraction.
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    AtlasPainter recording = painter;
    recording.context = AtlasPaintContext::recording(recorder);
    AtlasSprites(recording).cloud(QPointF(), cloud.size);
    AtlasMarksPicture drawn = atlasMarksPicture(recorder->commands, place.fraction(), pixelsPerPoint);
    // Drifting east, a cloud comes round the quarters of one row; a pan starts another row.
    const auto sameCloud = [&](const CloudPicture& picture) { return picture.index == cloud.index; };
    // New pictures are pushed at the back, so the first match is this cloud's oldest one.
    if (std::ranges::count_if(clouds_, sameCloud) >= AtlasQuarterPlace::quarters)
        clouds_.erase(std::ranges::find_if(clouds_, sameCloud));
    clouds_.push_back(
        {.index = cloud.index, .quarter = place.quarter, .image = std::move(drawn.image), .corner = drawn.corner});
    return clouds_.back();
}

} // namespace kobble::render::atlas
