#include "scene/graph/LabelNode.hpp"

#include "render/paint/Fonts.hpp"

#include <QFontMetricsF>
#include <QPainter>

namespace kobble::scene {

namespace {
// Text is laid out at this pixel size and scaled, so any point size keeps its exact proportions.
constexpr int referencePixels = 64;
} // namespace

void LabelNode::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    measured_.reset();
    touch();
}

void LabelNode::setStyle(const Style& style) {
    style_ = style;
    measured_.reset();
    touch();
}

QFont LabelNode::font() const {
    if (!style_.face) return render::Fonts::artFont(referencePixels, style_.bold);
    QFont face = *style_.face;
    face.setPixelSize(referencePixels);
    face.setHintingPreference(QFont::PreferNoHinting);
    return face;
}

QRectF LabelNode::measured() const {
    if (!measured_) {
        const QFontMetricsF metrics(font());
        const double width = metrics.horizontalAdvance(QString::fromStdString(text_));
        const QRectF box(-width / 2, -metrics.ascent(), width, metrics.ascent() + metrics.descent());
        // Centring moves the baseline down so the box's middle lands on the node's y.
        measured_ = box.translated(0, style_.centredVertically ? (metrics.ascent() - metrics.descent()) / 2 : 0);
    }
    return *measured_;
}

QRectF LabelNode::contentBounds() const {
    if (text_.empty()) return {};
    const double k = style_.size / referencePixels;
    const QRectF box = measured();
    // Back to y upwards.
    return {box.left() * k, -box.bottom() * k, box.width() * k, box.height() * k};
}

void LabelNode::drawContent(QPainter& painter) const {
    if (text_.empty() || style_.color.alpha() == 0) return;
    const double k = style_.size / referencePixels;
    const QRectF box = measured();
    painter.scale(k, -k);
    painter.setFont(font());
    painter.setPen(style_.color);
    painter.drawText(QPointF(box.left(), box.bottom() - QFontMetricsF(painter.font()).descent()),
                     QString::fromStdString(text_));
}

} // namespace kobble::scene
