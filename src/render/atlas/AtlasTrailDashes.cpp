/*
 * Blends dashed trails straight into the image's pixels. `begin` fixes the image and view, then
 * `dash` fetches the trail's measured strip and computes how much of each pixel the stroke covers.
 * Strips outlive the frame, so while the view stays the same a moving dash costs one pass over the
 * pixels near its trail.
 */
#include "render/atlas/AtlasTrailDashes.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::render::atlas {
namespace {

// Trails kept for one view: a few more than any household sends on holiday at once.
constexpr std::size_t kKeptStrips = 8;

} // namespace

void AtlasTrailDashes::begin(QImage& image, const QTransform& toPixels) {
    const bool packed =
        image.format() == QImage::Format_ARGB32_Premultiplied && image.bytesPerLine() == qsizetype(image.width()) * 4;
    // Strips hold pixel indexes and widths measured in this view, so another size or transform
    // makes them all useless.
    if (image.size() != size_ || toPixels != toPixels_) strips_.clear();
    size_ = image.size();
    toPixels_ = toPixels;
    // Null marks an image that cannot be written directly; `dash` then returns false.
    bits_ = packed && !image.isNull() ? reinterpret_cast<quint32*>(image.bits()) : nullptr;
}

std::size_t AtlasTrailDashes::bytes() const {
    std::size_t bytes = 0;
    for (const Strip& strip : strips_)
        bytes += strip.pixels.capacity() * sizeof(AtlasStripPixel) + strip.phased.capacity() * sizeof(float);
    return bytes;
}

AtlasTrailDashes::Strip& AtlasTrailDashes::stripOf(const QPainterPath& trail, double width, double period) {
    auto found =
        std::ranges::find_if(strips_, [&](const Strip& strip) { return strip.width == width && strip.trail == trail; });
    if (found == strips_.end()) {
        // Drops the strip added longest ago, however recently it was used. The returned reference
        // holds only until the next change to `strips_`.
        if (strips_.size() >= kKeptStrips) strips_.erase(strips_.begin());
        const QList<QPolygonF> lines = toPixels_.map(trail).toSubpathPolygons();
        // Half the width, and the pixel its edge is smoothed over.
        strips_.push_back({.trail = trail, .width = width, .pixels = atlasStripPixels(lines, size_, width / 2 + 1)});
        found = strips_.end() - 1;
    }
    // A new strip has `phasedFor` 0 and `dash` lets only positive periods through, so its places
    // are always computed before use.
    if (found->phasedFor != period) {
        found->phasedFor = period;
        found->phased = atlasDashPlaces(found->pixels, period);
    }
    return *found;
}

bool AtlasTrailDashes::dash(const QPainterPath& trail, const QColor& tint, const AtlasStrokeStyle& style) {
    const double pixelsPerPoint = toPixels_.m11();
    if (bits_ == nullptr || style.dash.size() != 2 || style.cap != Qt::RoundCap || !(pixelsPerPoint > 0)) return false;
    const double period = (style.dash[0] + style.dash[1]) * pixelsPerPoint;
    const double width = style.width * pixelsPerPoint;
    // Written as `!(x > 0)` so that NaN is refused too.
    if (!(period > 0) || !(width > 0) || !std::isfinite(style.dashPhase) || !std::isfinite(period)) return false;
    const Strip& strip = stripOf(trail, width, period);
    const auto dash = static_cast<float>(style.dash[0] * pixelsPerPoint), every = static_cast<float>(period);
    const auto halfWidth = static_cast<float>(width / 2);
    const float shift = atlasDashShift(style.dashPhase * pixelsPerPoint, period);
    const QColor colour = tint.toRgb();
    const float red = colour.redF(), green = colour.greenF(), blue = colour.blueF(), alpha = colour.alphaF();
    for (std::size_t i = 0; i < strip.pixels.size(); ++i) {
        const AtlasStripPixel& pixel = strip.pixels[i];
        float at = strip.phased[i] + shift;
        // One subtraction is enough as long as both addends lie within one period.
        if (at >= every) at -= every;
        // How far the pixel lies from the dash along the trail: a dash's round caps reach past its ends.
        const float beyond = at < dash ? 0 : std::min(at - dash, every - at);
        // Past an end the distance is measured to the dash's end point, which makes the cap round:
        // 3 pixels aside and 4 beyond count as 5 away.
        const float away = beyond > 0 ? std::sqrt(pixel.away * pixel.away + beyond * beyond) : pixel.away;
        const float cover = alpha * atlasCovered(halfWidth - away);
        if (cover <= 0) continue;
        quint32& under = bits_[pixel.index];
        const float keep = 1 - cover;
        // Premultiplied blending with rounding: at cover 0.5 the alpha over an opaque pixel is
        // 127.5 + 127.5 + 0.5, cut to 255, so it stays opaque.
        const auto channel = [&](int shiftBy, float value) {
            const float below = static_cast<float>((under >> shiftBy) & 0xFF);
            return static_cast<quint32>(value * cover * 255 + below * keep + 0.5F) << shiftBy;
        };
        under = channel(24, 1) | channel(16, red) | channel(8, green) | channel(0, blue);
    }
    return true;
}

} // namespace kobble::render::atlas
