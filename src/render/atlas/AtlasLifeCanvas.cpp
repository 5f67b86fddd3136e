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
// A cloud's picture is drawn for each quarter of a pixel its centre can fall on.
constexpr int kQuarters = 4;

double finiteOr(double value, double otherwise) { return std::isfinite(value) ? value : otherwise; }

// The bounds of what `commands` fill or stroke, strokes grown by their half width.
QRectF boundsOf(const AtlasTerrainCommands& commands) {
    QRectF bounds;
    for (const AtlasTerrainCommand& command : commands) {
        if (const auto* fill = std::get_if<AtlasTerrainCommand::Fill>(&command.mark))
            bounds |= fill->path.controlPointRect();
        else if (const auto* stroke = std::get_if<AtlasTerrainCommand::Stroke>(&command.mark))
            bounds |= stroke->path.controlPointRect().adjusted(-stroke->style.width, -stroke->style.width,
                                                              stroke->style.width, stroke->style.width);
    }
    return bounds;
}

} // namespace

// Taken out of the kept ones while it is painted: a second holder would make every change a copy.
QImage AtlasLifeCanvas::cleared(QSizeF size, double pixelRatio) {
    if (size != imagesSize_ || pixelRatio != imagesRatio_) {
        images_.clear();
        imagesSize_ = size;
        imagesRatio_ = pixelRatio;
    }
    const auto free = std::ranges::find_if(images_, &QImage::isDetached);
    if (free == images_.end()) return atlasCanvasImage(size, pixelRatio);
    QImage image = std::move(*free);
    images_.erase(free);
    image.fill(Qt::transparent);
    return image;
}

void AtlasLifeCanvas::keep(const QImage& image) {
    if (images_.size() < kKeptImages) images_.push_back(image);
}

QImage AtlasLifeCanvas::paint(const AtlasLifeFrame& frame, double pixelRatio) {
    const double w = frame.size.width(), h = frame.size.height();
    if (!(w > 0) || !(h > 0)) return {};
    QImage image = cleared(frame.size, pixelRatio);
    if (image.isNull()) return image;
    const double s = std::isfinite(frame.scale) && frame.scale > 0 ? frame.scale : 1;
    const QPointF o(finiteOr(frame.origin.x(), 0), finiteOr(frame.origin.y(), 0));
    const double pixelsPerPoint = s * pixelRatio;
    AtlasPainter life = AtlasPainter::over(AtlasPaintContext{}, w, h, frame.dark, frame.detail);
    life.visible = QRectF(o.x() / s, o.y() / s, w / s, h / s);

    // The foam first, straight into the cleared pixels; its strip reaches half the widest line
    // and the pixel its edge is smoothed over.
    const StripKey key{.pixels = image.size(),
                       .toPixels = QTransform(w * pixelsPerPoint, 0, 0, h * pixelsPerPoint, -o.x() * pixelRatio,
                                              -o.y() * pixelRatio),
                       .reach = life.widestFoam() * pixelsPerPoint / 2 + 1};
    if (!(key == stripKey_)) {
        strip_ = AtlasFoamStrip(AtlasLifeGeometry::coasts(), key.toPixels, key.pixels, key.reach);
        stripKey_ = key;
    }
    strip_.paint(image, life.foamLine(frame.t), pixelsPerPoint);

    // Drawn in the image's own pixels, so the clouds' pictures land on whole ones.
    image.setDevicePixelRatio(1);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QTransform toPixels = QTransform::fromScale(pixelRatio, pixelRatio).translate(-o.x(), -o.y()).scale(s, s);
        painter.setTransform(toPixels);
        life.context = AtlasPaintContext::live(painter);
        life.lifeBetween(frame.t, frame.trails);
        painter.resetTransform();
        const std::vector<AtlasCloudPlace> shown = life.cloudsAt(frame.t);
        std::erase_if(clouds_, [&](const CloudPicture& picture) {
            return std::ranges::none_of(shown, [&](const AtlasCloudPlace& cloud) { return cloud.index == picture.index; });
        });
        for (const AtlasCloudPlace& cloud : shown) {
            const QPointF centre = toPixels.map(cloud.at);
            const QPoint pixel(static_cast<int>(std::floor(centre.x())), static_cast<int>(std::floor(centre.y())));
            const QPoint quarters(static_cast<int>(std::lround((centre.x() - pixel.x()) * kQuarters)),
                                  static_cast<int>(std::lround((centre.y() - pixel.y()) * kQuarters)));
            // A centre that rounds up to the next pixel is drawn from there.
            const QPoint whole(quarters.x() / kQuarters, quarters.y() / kQuarters);
            const CloudPicture& picture =
                cloudPicture(life, cloud, quarters - whole * kQuarters, pixelsPerPoint);
            painter.drawImage(pixel + whole + picture.corner, picture.image);
        }
    }
    image.setDevicePixelRatio(pixelRatio);
    keep(image);
    return image;
}

const AtlasLifeCanvas::CloudPicture& AtlasLifeCanvas::cloudPicture(const AtlasPainter& painter,
                                                                   const AtlasCloudPlace& cloud, QPoint quarter,
                                                                   double pixelsPerPoint) {
    const CloudLook look{.pixelsPerPoint = pixelsPerPoint, .unit = painter.u, .dark = painter.dark};
    if (!(look == cloudLook_)) {
        clouds_.clear();
        cloudLook_ = look;
    }
    const auto found = std::ranges::find_if(clouds_, [&](const CloudPicture& picture) {
        return picture.index == cloud.index && picture.quarter == quarter;
    });
    if (found != clouds_.end()) return *found;

    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    AtlasPainter recording = painter;
    recording.context = AtlasPaintContext::recording(recorder);
    recording.cloud(QPointF(), cloud.size);
    const QPointF offset(static_cast<double>(quarter.x()) / kQuarters, static_cast<double>(quarter.y()) / kQuarters);
    const QRectF bounds = boundsOf(recorder->commands);
    const QRectF reach(offset + bounds.topLeft() * pixelsPerPoint, bounds.size() * pixelsPerPoint);
    const QPoint corner(static_cast<int>(std::floor(reach.left())) - 1, static_cast<int>(std::floor(reach.top())) - 1);
    const QSize size(static_cast<int>(std::ceil(reach.right())) + 1 - corner.x(),
                     static_cast<int>(std::ceil(reach.bottom())) + 1 - corner.y());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter sprite(&image);
        sprite.setRenderHint(QPainter::Antialiasing);
        sprite.translate(offset - QPointF(corner));
        sprite.scale(pixelsPerPoint, pixelsPerPoint);
        replay(recorder->commands, sprite);
    }
    // Drifting east, a cloud comes round the quarters of one row; a pan starts another row.
    const auto sameCloud = [&](const CloudPicture& picture) { return picture.index == cloud.index; };
    if (std::ranges::count_if(clouds_, sameCloud) >= kQuarters) clouds_.erase(std::ranges::find_if(clouds_, sameCloud));
    clouds_.push_back({.index = cloud.index, .quarter = quarter, .image = std::move(image), .corner = corner});
    return clouds_.back();
}

} // namespace kobble::render::atlas
