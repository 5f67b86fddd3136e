#include "scene/views/kit/ShadowView.hpp"

#include <QPainter>
#include <cmath>
#include <vector>

namespace kobble::scene {

namespace {

// One box blur pass of `radius` pixels along rows (or columns) of an 8-bit alpha image.
void boxBlur(QImage& mask, int radius, bool rows) {
    if (radius <= 0) return;
    const int lines = rows ? mask.height() : mask.width();
    const int length = rows ? mask.width() : mask.height();
    std::vector<int> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> uchar& { return rows ? mask.scanLine(l)[i] : mask.scanLine(i)[l]; };
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length) sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            at(i) = static_cast<uchar>(sum / window);
            const int out = i - radius;
            const int in = i + radius + 1;
            if (out >= 0) sum -= line[static_cast<std::size_t>(out)];
            if (in < length) sum += line[static_cast<std::size_t>(in)];
        }
    }
}

} // namespace

QSizeF ShadowView::sizeThatFits(const Proposal& proposal) const {
    return {proposal.width.value_or(0), proposal.height.value_or(0)};
}

QRectF ShadowView::contentBounds() const {
    if (size().isEmpty()) return {};
    return QRectF({0, 0}, size()).translated(offset_).adjusted(-2 * radius_, -2 * radius_, 2 * radius_, 2 * radius_);
}

const QImage& ShadowView::picture(double pixelsPerPoint) const {
    if (pictureSize_ == size() && pictureScale_ == pixelsPerPoint) return picture_;
    pictureSize_ = size();
    pictureScale_ = pixelsPerPoint;
    const double margin = 2 * radius_;
    const QSize pixels(static_cast<int>(std::ceil((size().width() + 2 * margin) * pixelsPerPoint)),
                       static_cast<int>(std::ceil((size().height() + 2 * margin) * pixelsPerPoint)));
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pixelsPerPoint, pixelsPerPoint);
        p.translate(margin, margin);
        p.fillPath(outline_(size()), Qt::black);
    }
    // Three box passes come close to a Gaussian whose deviation is half the radius.
    const int box = static_cast<int>(std::lround(radius_ * pixelsPerPoint / 2));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(mask, box, true);
        boxBlur(mask, box, false);
    }
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(colour_);
    QPainter p(&picture_);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, mask);
    return picture_;
}

void ShadowView::drawContent(QPainter& painter) const {
    if (size().isEmpty() || colour_.alpha() == 0) return;
    const QTransform& t = painter.worldTransform();
    const double scale = std::max(1.0, std::hypot(t.m11(), t.m12()));
    const double margin = 2 * radius_;
    painter.drawImage(QRectF(offset_.x() - margin, offset_.y() - margin, size().width() + 2 * margin,
                             size().height() + 2 * margin),
                      picture(scale));
}

} // namespace kobble::scene
