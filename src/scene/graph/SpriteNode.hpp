#pragma once

#include "scene/graph/Node.hpp"

#include <QImage>
#include <QSizeF>
#include <functional>
#include <optional>

namespace kobble::scene {

// A picture drawn upright into a rectangle of `size` points. The anchor is the point of that
// rectangle, in fractions from its bottom left, that sits at the node's position.
class SpriteNode : public Node {
public:
    static std::shared_ptr<SpriteNode> make(QImage texture, QSizeF size) {
        auto node = std::make_shared<SpriteNode>();
        node->setTexture(std::move(texture));
        node->setSize(size);
        return node;
    }

    const QImage& texture() const {
        settle();
        return texture_;
    }
    // A null image draws nothing.
    void setTexture(QImage texture);
    // A picture made only once something needs it (to draw, measure or read it), so that a node
    // changed several times before it is next drawn, or never drawn, makes only what is shown.
    // The node counts as changed at once.
    void setTextureLater(std::function<QImage()> make);
    QSizeF size() const { return size_; }
    void setSize(QSizeF size);
    QPointF anchor() const { return anchor_; }
    void setAnchor(QPointF anchor);

    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;
    QTransform drawingTransform(const QTransform& toPixels) const override;

private:
    // Makes the picture asked for later, if any.
    void settle() const;
    void take(QImage texture) const;

    // Where the picture lies in node points with y downwards, as pictures run.
    QRectF pictureRect() const;
    // Where its shown part lies, likewise.
    QRectF shownRect() const;
    // The picture's rectangle in device pixels when `toDevice` shows it upright at its own pixel
    // size; nothing otherwise.
    std::optional<QRectF> ownSizeRect(const QTransform& toDevice) const;
    // Filtered through the painter's transform.
    void drawTransformed(QPainter& painter) const;

    // The picture and what is known of it are made on first need, hence mutable.
    mutable std::function<QImage()> pending_;
    mutable QImage texture_;
    // Every pixel on the picture's border is transparent.
    mutable bool clearEdges_ = false;
    // The part of the picture that shows, in its pixels: what is not transparent, and a pixel
    // around it. Only this part is drawn, and only its place is repainted when the sprite moves.
    mutable QRect shown_;
    QSizeF size_;
    QPointF anchor_{0.5, 0.5};
};

} // namespace kobble::scene
