#include "ui/atlas/map/AtlasPlacePreview.hpp"

#include "content/atlas/AtlasPlaces.hpp"
#include "render/atlas/AtlasPainter.hpp"

#include <QPainter>
#include <QPainterPath>

namespace kobble::ui {
namespace {

constexpr double kMapWidth = 540;
constexpr double kMapHeight = 450;

} // namespace

AtlasPlacePreview::AtlasPlacePreview(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void AtlasPlacePreview::setPlace(const QString& place) {
    if (place == place_) return;
    place_ = place;
    update();
    Q_EMIT placeChanged();
}

void AtlasPlacePreview::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    update();
    Q_EMIT darkChanged();
}

void AtlasPlacePreview::setRadius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    update();
    Q_EMIT radiusChanged();
}

void AtlasPlacePreview::paint(QPainter* painter) {
    const auto place = content::atlas::Place::withID(place_.toStdString());
    if (!place) return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, width(), height()), radius_, radius_);
    painter->setClipPath(frame);
    const auto& region = content::atlas::Region::at({place->x, place->y});
    QColor ground(QString::fromUtf8(region.land.data(), static_cast<qsizetype>(region.land.size())));
    ground.setAlphaF(dark_ ? 0.3f : 1.0f);
    painter->fillRect(QRectF(0, 0, width(), height()), ground);
    painter->translate(0.5 * width() - place->x * kMapWidth * closeUp, 0.47 * height() - place->y * kMapHeight * closeUp);
    painter->scale(closeUp, closeUp);
    const render::atlas::AtlasPainter scene = render::atlas::AtlasPainter::over(
        render::atlas::AtlasPaintContext::live(*painter), kMapWidth, kMapHeight, dark_, 2);
    scene.scenes(*place);
    scene.sceneExtras(*place);
    if (place->id == "breezy-bluffs") scene.kites(0);
}

} // namespace kobble::ui

#include "moc_AtlasPlacePreview.cpp"
