#pragma once

#include "scene/views/kit/ShapeView.hpp"

#include <QImage>
#include <string>

namespace kobble::scene {

// The soft shadow of a shape filling the frame: the shape in `colour`, blurred by `radius` points
// and moved by `offset`. Put it behind the shape it belongs to.
class ShadowView : public View {
public:
    // Shadows made with the same non-empty `shape` name draw the same outline at a given size, so
    // they share their blurred pictures (a card rebuilt every second blurs once).
    ShadowView(ShapeOutline outline, QColor colour, double radius, QPointF offset, std::string shape = {})
        : outline_(std::move(outline)), colour_(colour), radius_(radius), offset_(offset), shape_(std::move(shape)) {}
    static std::shared_ptr<ShadowView> make(ShapeOutline outline, QColor colour, double radius, QPointF offset,
                                            std::string shape = {}) {
        return std::make_shared<ShadowView>(std::move(outline), colour, radius, offset, std::move(shape));
    }

    QSizeF sizeThatFits(const Proposal& proposal) const override;
    bool flexible(Axis) const override { return true; }

    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;

private:
    // The blurred shape at `pixelsPerPoint`, made again only when the size changes.
    const QImage& picture(double pixelsPerPoint) const;

    ShapeOutline outline_;
    QColor colour_;
    double radius_;
    QPointF offset_;
    std::string shape_;
    mutable QImage picture_;
    mutable QSizeF pictureSize_;
    mutable double pictureScale_ = 0;
};

} // namespace kobble::scene
