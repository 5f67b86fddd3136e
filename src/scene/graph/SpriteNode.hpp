#pragma once

#include "scene/graph/Node.hpp"
#include "scene/graph/PictureFilter.hpp"
#include "scene/graph/Texture.hpp"
#include "scene/graph/TurnedPictures.hpp"

#include <QImage>
#include <QSizeF>
#include <functional>
#include <optional>

namespace kobble::scene {

// A picture drawn upright into a rectangle of `size` points, which its whole canvas fills. The
// anchor is the point of that rectangle, in fractions from its bottom left, that sits at the
// node's position.
class SpriteNode : public Node {
public:
    static std::shared_ptr<SpriteNode> make(Texture texture, QSizeF size) {
        auto node = std::make_shared<SpriteNode>();
        node->setTexture(std::move(texture));
        node->setSize(size);
        return node;
    }
    // A whole picture.
    static std::shared_ptr<SpriteNode> make(QImage picture, QSizeF size) {
        return make(Texture(std::move(picture)), size);
    }

    const Texture& texture() const {
        settle();
        return texture_;
    }
    // A texture without pixels draws nothing.
    void setTexture(Texture texture);
    // A whole picture; a null image draws nothing.
    void setTexture(QImage picture) { setTexture(Texture(std::move(picture))); }
    // A picture made only once something needs it (to draw, measure or read it), so that a node
    // changed several times before it is next drawn, or never drawn, makes only what is shown.
    // The node counts as changed at once.
    void setTextureLater(std::function<Texture()> make);
    QSizeF size() const { return size_; }
    void setSize(QSizeF size);
    QPointF anchor() const { return anchor_; }
    void setAnchor(QPointF anchor);

    QRectF contentBounds() const override;
    // Where the texture's pixels lie, in the same points as `contentBounds`: the rectangle a copy
    // of them is drawn into.
    QRectF textureBounds() const;
    void drawContent(QPainter& painter) const override;
    bool drawingKeepsPainterState() const override { return true; }
    // A picture shown at its own pixel size is a copy of its pixels, its top left snapped onto a
    // whole pixel; turned or scaled, a copy of its drawing through the transform, kept or made for
    // the frame, on whole pixels too: the renderer then blends it without a painter.
    Placement placement(const QTransform& toPixels) const override;

private:
    // Makes the picture asked for later, if any.
    void settle() const;
    void take(Texture texture) const;

    // Where the picture's canvas lies in node points with y downwards, as pictures run.
    QRectF pictureRect() const;
    // Where a rectangle of the canvas's pixels lies, likewise.
    QRectF rectOf(QRect pixels) const;
    // The same rectangle with y upwards, as the node's points run.
    QRectF upright(QRect pixels) const;
    // The picture's rectangle in device pixels when `toPixels` (from the node's points) shows it
    // upright at its own pixel size; nothing otherwise.
    std::optional<QRectF> ownSizeRect(const QTransform& toPixels) const;
    // The copy of the visible pixels of the picture shown at its own size, its top left at `corner`.
    PixelCopy ownSizeCopy(QPoint corner) const;
    // A drawing through `toDevice` (from the picture's points, y down), a turn or a scale: the
    // picture, the move to the nearest whole pixels, and the turn and scale on their grid.
    struct Turned {
        qint64 key;
        QPoint whole;
        QTransform within;
    };
    Turned turned(const QTransform& toDevice) const;
    // The picture filtered through `toDevice` as a copy of a drawing: one kept for it, or one made
    // for this frame alone; none for a picture scaled too large to copy.
    std::optional<PixelCopy> turnedCopy(const QTransform& toDevice) const;
    // Fills `into` from its top left with `area` of the picture filtered through `within`.
    void filterOnto(QImage& into, const QRect& area, const QTransform& within) const;
    // Filters the picture through the painter's transform onto `area` of its device.
    void filter(QPainter& painter, const QRect& area) const;

    // The picture and what is known of it are made on first need, hence mutable.
    mutable std::function<Texture()> pending_;
    mutable Texture texture_;
    // Every pixel on the canvas's border is transparent.
    mutable bool clearEdges_ = false;
    // The part of the canvas that shows, in its pixels: what is not transparent, and a pixel
    // around it, within the texture's pixels. Only this part is drawn, and only its place is
    // repainted when the sprite moves.
    mutable QRect shown_;
    // What is not transparent, in the canvas's pixels: all that a copy at the picture's own size
    // needs, since it blends nothing into the clear pixels around it.
    mutable QRect visible_;
    // The texture's whole canvas, made on the first drawing through a transform and kept until the
    // texture changes: a hop or a squash draws the same picture so for many frames.
    mutable QImage canvas_;
    // Its pictures as last drawn through a turn or a scale.
    mutable TurnedPictures turned_;
    QSizeF size_;
    QPointF anchor_{0.5, 0.5};
};

} // namespace kobble::scene
