#pragma once

#include "scene/graph/Node.hpp"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <optional>

namespace kobble::scene {

// A path in the node's points (y upwards), filled and outlined.
class ShapeNode : public Node {
public:
    struct Style {
        std::optional<QColor> fill{};
        std::optional<QColor> stroke{};
        double lineWidth = 1;
        Qt::PenCapStyle cap = Qt::FlatCap;
        Qt::PenJoinStyle join = Qt::MiterJoin;

        friend bool operator==(const Style&, const Style&) = default;
    };

    static std::shared_ptr<ShapeNode> make(QPainterPath path, Style style) {
        auto node = std::make_shared<ShapeNode>();
        node->setPath(std::move(path));
        node->setStyle(style);
        return node;
    }
    static std::shared_ptr<ShapeNode> circle(double radius, Style style);
    static std::shared_ptr<ShapeNode> ellipse(QRectF box, Style style);
    static std::shared_ptr<ShapeNode> rect(QRectF box, double cornerRadius, Style style);

    const QPainterPath& path() const { return path_; }
    void setPath(QPainterPath path);
    const Style& style() const { return style_; }
    void setStyle(const Style& style);

    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;
    bool keepsDrawing() const override { return true; }
    // Its fill and stroke are handed to the painter with the path, not set on it.
    bool drawingKeepsPainterState() const override { return true; }

private:
    QPainterPath path_;
    Style style_;
    // Made with the style: a brush or a pen made from a colour allocates, and a shape may be drawn
    // on every frame.
    QBrush fill_;
    QPen stroke_{Qt::NoPen};
};

} // namespace kobble::scene
