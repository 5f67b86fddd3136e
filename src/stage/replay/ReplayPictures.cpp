/*
 * Draws a node's own content into an image and builds text keys by which nodes that look alike can
 * share one. Keys exist for labels and shapes and list what affects their look, so any new style
 * property that changes the drawing must be added to the key, or different looks would share a
 * picture.
 */
#include "stage/replay/ReplayPictures.hpp"

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QPainter>
#include <charconv>
#include <cmath>

namespace kobble::stage::replay_pictures {

namespace {

// Builds "a|b|c" keys; numbers written exactly, whatever the locale.
class KeyText {
public:
    explicit KeyText(std::string_view kind) : text_(kind) {}
    KeyText& add(const std::string& part) { return add(std::string_view(part)); }
    // Without this overload a plain literal would convert equally well to a string or a string
    // view, and the call would be ambiguous.
    KeyText& add(const char* part) { return add(std::string_view(part)); }
    KeyText& add(std::string_view part) {
        text_ += '|';
        text_ += part;
        return *this;
    }
    KeyText& add(double number) {
        // The shortest exact form of a double takes at most 24 characters, so the buffer suffices
        // and the error code can be ignored.
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
        return add(std::string_view(buffer, end));
    }
    KeyText& add(const std::optional<QColor>& colour) {
        // No colour still adds an empty part, which keeps the later parts in their places. The
        // name includes alpha, so colours differing only in opacity get different keys.
        return add(colour ? colour->name(QColor::HexArgb).toStdString() : std::string());
    }
    // Moves the text out, so this has to be the last call on a builder.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace

std::optional<PropPicture> draw(const scene::Node& node, double scale, double largest) {
    const QRectF bounds = node.contentBounds();
    // The limit is compared in square points, before scaling. The emptiness test also keeps the
    // image from having a zero side.
    if (bounds.isEmpty() || bounds.width() * bounds.height() >= largest) return std::nullopt;
    // Rounded up so that a partly covered last pixel is kept: 10.2 points at scale 2 need 21
    // pixels.
    QImage image(static_cast<int>(std::ceil(bounds.width() * scale)),
                 static_cast<int>(std::ceil(bounds.height() * scale)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The node's points, y up, onto the picture's pixels, y down.
    painter.setWorldTransform(
        QTransform(scale, 0, 0, -scale, -bounds.x() * scale, (bounds.y() + bounds.height()) * scale));
    // With bounds from y 5 to 15 at scale 2, the vertical offset is 30, so y 15 lands on row 0 and
    // y 5 on row 20.
    node.drawContent(painter);
    // The painter must let go of the image before the image is moved out.
    painter.end();
    return PropPicture{std::move(image), bounds};
}

std::optional<std::string> contentKey(const scene::Node& node) {
    if (const auto* label = dynamic_cast<const scene::LabelNode*>(&node)) {
        const auto& style = label->style();
        // A bold label "Hi" of size 12 in opaque black, centred vertically, gives
        // "label|Hi|12|bold|#ff000000|middle".
        return KeyText("label")
            .add(label->text())
            .add(style.size)
            .add(style.bold ? "bold" : "plain")
            .add(std::optional(style.color))
            .add(style.centredVertically ? "middle" : "baseline")
            .take();
    }
    if (const auto* shape = dynamic_cast<const scene::ShapeNode*>(&node)) {
        const auto& style = shape->style();
        // The whole outline, so two shapes share a picture only when they look the same.
        KeyText key("shape");
        const QPainterPath& path = shape->path();
        for (int i = 0; i < path.elementCount(); ++i) {
            const auto element = path.elementAt(i);
            // The type is part of the key because the same points joined by a line or merely moved
            // to draw differently.
            key.add(static_cast<double>(element.type)).add(element.x).add(element.y);
        }
        return key.add(style.fill)
            .add(style.stroke)
            .add(style.lineWidth)
            .add(static_cast<double>(style.cap))
            .add(static_cast<double>(style.join))
            .take();
    }
    return std::nullopt;
}

} // namespace kobble::stage::replay_pictures
