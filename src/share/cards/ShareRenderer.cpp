#include "share/cards/ShareRenderer.hpp"

#include "share/cards/EpisodeCardView.hpp"
#include "share/cards/ShareColors.hpp"
#include "share/cards/WeeklyRecapView.hpp"

#include <QBuffer>
#include <QPainter>

namespace kobble::share {

namespace {

// An opaque picture of `pixels` filled with `behind` (so no edge shows through the card's
// rounded corners), with `view` drawn from its points at `scale`.
template <class View>
std::optional<QImage> rendered(const View& view, QSize pixels, double scale, const render::RGB& behind) {
    QImage picture(pixels, QImage::Format_RGB32);
    if (picture.isNull()) return std::nullopt;
    picture.fill(behind.qColor());
    QPainter painter(&picture);
    if (!painter.isActive()) return std::nullopt;
    painter.scale(scale, scale);
    view.draw(painter);
    return picture;
}

} // namespace

std::optional<QImage> ShareRenderer::episodeCard(const EpisodeCardData& data, const render::Theme& theme) {
    return rendered(EpisodeCardView(data, theme), episodeSize,
                    episodeSize.width() / EpisodeCardView::size.width(), ShareColors::night);
}

std::optional<QImage> ShareRenderer::weeklyRecap(const WeeklyRecapData& data, const render::Theme& theme) {
    return rendered(WeeklyRecapView(data, theme), recapSize,
                    recapSize.width() / WeeklyRecapView::size.width(), ShareColors::cream);
}

std::optional<QByteArray> ShareRenderer::png(const QImage& picture) {
    if (picture.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

} // namespace kobble::share
