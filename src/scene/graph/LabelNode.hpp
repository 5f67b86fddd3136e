#pragma once

#include "scene/graph/Node.hpp"

#include <QColor>
#include <QFont>
#include <optional>
#include <string>

namespace kobble::scene {

// One line of text in the art's sans-serif font (or a face of its own), centred on the node's x; its baseline on the
// node's y, or, when centred both ways, its middle. Needs a QGuiApplication.
class LabelNode : public Node {
public:
    struct Style {
        double size = 12;   // font size in points
        bool bold = true;
        QColor color = Qt::black;
        bool centredVertically = false;
        // The face written in, at any size (`size` sets it); the art font when none.
        std::optional<QFont> face{};
    };

    static std::shared_ptr<LabelNode> make(std::string text, Style style) {
        auto node = std::make_shared<LabelNode>();
        node->setText(std::move(text));
        node->setStyle(style);
        return node;
    }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Style& style() const { return style_; }
    void setStyle(const Style& style);

    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;
    bool keepsDrawing() const override { return true; }

private:
    // The text's box at the reference font size, y downwards from the baseline.
    QRectF measured() const;
    QFont font() const;

    std::string text_;
    Style style_;
    mutable std::optional<QRectF> measured_;
};

} // namespace kobble::scene
