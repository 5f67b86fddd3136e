#include "scene/views/kit/ShadowView.hpp"

#include <QPainter>
#include <algorithm>
#include <map>
#include <tuple>
#include <algorithm>
#include <map>
#include <tuple>
#include <cmath>
#include <vector>

namespace kobble::scene {

namespace {

// One box blur of `radius` pixels of an 8-bit alpha image, across its rows and then down its
// columns; both passes walk the image row by row, which keeps them in the cache.
void boxBlur(QImage& mask, int radius) {
    if (radius <= 0) return;
    const int w = mask.width();
    const int h = mask.height();
    const int window = 2 * radius + 1;
    std::vector<int> sums(static_cast<std::size_t>(w));
    std::vector<uchar> row(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        uchar* line = mask.scanLine(y);
        std::copy(line, line + w, row.begin());
        int sum = 0;
        for (int x = 0; x <= std::min(radius, w - 1); ++x) sum += row[static_cast<std::size_t>(x)];
        for (int x = 0; x < w; ++x) {
            line[x] = static_cast<uchar>(sum / window);
            if (x - radius >= 0) sum -= row[static_cast<std::size_t>(x - radius)];
            if (x + radius + 1 < w) sum += row[static_cast<std::size_t>(x + radius + 1)];
        }
    }
    // Down the columns: running sums per column over a window of rows, read from a copy.
    const QImage source = mask.copy();
    for (int y = 0; y <= std::min(radius, h - 1); ++y) {
        const uchar* line = source.constScanLine(y);
        for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] += line[x];
    }
    for (int y = 0; y < h; ++y) {
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < w; ++x) out[x] = static_cast<uchar>(sums[static_cast<std::size_t>(x)] / window);
        if (y - radius >= 0) {
            const uchar* leaving = source.constScanLine(y - radius);
            for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] -= leaving[x];
        }
        if (y + radius + 1 < h) {
            const uchar* entering = source.constScanLine(y + radius + 1);
            for (int x = 0; x < w; ++x) sums[static_cast<std::size_t>(x)] += entering[x];
        }
    }
}

struct PictureKey {
    std::string shape;
    double width;
    double height;
    double radius;
    QRgb colour;
    friend bool operator<(const PictureKey& a, const PictureKey& b) {
        return std::tie(a.shape, a.width, a.height, a.radius, a.colour) <
               std::tie(b.shape, b.width, b.height, b.radius, b.colour);
    }
};

// Blurred pictures of named shapes; views live on the main thread only.
std::map<PictureKey, QImage>& sharedPictures() {
    static std::map<PictureKey, QImage> pictures;
    return pictures;
}
constexpr std::size_t sharedPictureLimit = 32;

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
    const PictureKey key{shape_, size().width(), size().height(), radius_, colour_.rgba()};
    if (!shape_.empty()) {
        if (const auto it = sharedPictures().find(key); it != sharedPictures().end()) {
            picture_ = it->second;
            return picture_;
        }
    }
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
    // Two box passes (a tent) come close enough to a Gaussian whose deviation is half the radius.
    const int box = std::max(1, static_cast<int>(std::lround(radius_ * pixelsPerPoint / 2)));
    for (int pass = 0; pass < 2; ++pass) boxBlur(mask, box);
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(colour_);
    QPainter p(&picture_);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, mask);
    p.end();
    if (!shape_.empty()) {
        if (sharedPictures().size() >= sharedPictureLimit) sharedPictures().clear();
        sharedPictures().emplace(key, picture_);
    }
    return picture_;
}

void ShadowView::drawContent(QPainter& painter) const {
    if (size().isEmpty() || colour_.alpha() == 0) return;
    // The blur is smooth, so a picture of one pixel per point, scaled up, looks the same as a
    // sharp one and costs a fraction.
    const double scale = 1;
    const double margin = 2 * radius_;
    painter.drawImage(QRectF(offset_.x() - margin, offset_.y() - margin, size().width() + 2 * margin,
                             size().height() + 2 * margin),
                      picture(scale));
}

} // namespace kobble::scene
