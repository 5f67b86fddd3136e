#pragma once

#include "scene/views/kit/View.hpp"

#include <QColor>
#include <QPainterPath>
#include <optional>

namespace kobble::scene {

// The outline of a shape in a frame of the given size (y downwards).
using ShapeOutline = std::function<QPainterPath(QSizeF)>;

namespace shapes {
QPainterPath roundedRect(QSizeF size, double radius);
ShapeOutline roundedRect(double radius);
// Fully rounded ends on the shorter side.
ShapeOutline capsule();
// The largest circle centred in the frame.
ShapeOutline circle();
} // namespace shapes

// A shape that fills the frame it is given, filled and outlined. An inside stroke lies wholly
// within the outline, so a border never grows what it borders.
class ShapeView : public View {
public:
    struct Paint {
        std::optional<QColor> fill{};
        std::optional<QColor> stroke{};
        double lineWidth = 0;
        bool strokeInside = true;
        Qt::PenCapStyle cap = Qt::FlatCap;
        Qt::PenJoinStyle join = Qt::MiterJoin;
    };

    ShapeView(ShapeOutline outline, Paint paint) : outline_(std::move(outline)), paint_(std::move(paint)) {}
    static std::shared_ptr<ShapeView> make(ShapeOutline outline, Paint paint) {
        return std::make_shared<ShapeView>(std::move(outline), std::move(paint));
    }

    QSizeF sizeThatFits(const Proposal& proposal) const override;
    bool flexible(Axis) const override { return true; }
    const Paint& paint() const { return paint_; }
    // The outline as drawn now: the frame's, with an inside stroke's line inset by half its width.
    QPainterPath strokePath() const;

    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;
    bool keepsDrawing() const override { return true; }

protected:
    void resized() override { bounds_.reset(); }

private:
    ShapeOutline outline_;
    Paint paint_;
    mutable std::optional<QRectF> bounds_; // at the current size
};

} // namespace kobble::scene
