/*
 * Paints one place's scene, enlarged, into a fresh image. The clip and the region's ground are
 * laid down in card points first; then the painter is moved and scaled so that the scene code can
 * go on working in map coordinates. AtlasScenes, limited to this place, draws the scene before its
 * props.
 */
#include "render/atlas/AtlasPreviewPicture.hpp"

#include "render/atlas/AtlasCanvasImage.hpp"
#include "render/atlas/AtlasLifeMoment.hpp"
#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasScenes.hpp"

#include <QPainter>
#include <QPainterPath>


namespace kobble::render::atlas {
namespace {

constexpr double kCloseUp = 2.1;
constexpr double kMapWidth = 540;
constexpr double kMapHeight = 450;

} // namespace

QImage placePreview(const content::atlas::Place& place, QSizeF size, bool dark, double radius, double pixelRatio) {
    QImage image = atlasCanvasImage(size, pixelRatio);
    // No painter is opened on a null image; the caller gets it back as it is.
    if (image.isNull()) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(QPointF(), size), radius, radius);
    painter.setClipPath(frame);
    const auto& region = content::atlas::Region::at({place.x, place.y});
    QColor ground(QString::fromUtf8(region.land.data(), static_cast<qsizetype>(region.land.size())));
    ground.setAlphaF(dark ? 0.3f : 1.0f);
    painter.fillRect(QRectF(QPointF(), size), ground);
    // The shift is in card points, so it carries the close-up factor itself and has to come before
    // scale(). With place.x = 0.5 and a card 300 wide it is 150 - 567 = -417, and the place's map
    // x of 270 lands at 270 * 2.1 - 417 = 150, the middle.
    painter.translate(0.5 * size.width() - place.x * kMapWidth * kCloseUp,
                      0.47 * size.height() - place.y * kMapHeight * kCloseUp);
    painter.scale(kCloseUp, kCloseUp);
    const AtlasPainter scene = AtlasPainter::over(AtlasPaintContext::live(painter), kMapWidth, kMapHeight, dark, 2);
    const AtlasScenes scenes(scene, place);
    scenes.scenes();
    scenes.extras();
    if (place.id == "breezy-bluffs") AtlasLifeMoment(scene, 0).kites();
    return image;
}

} // namespace kobble::render::atlas
