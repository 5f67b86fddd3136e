/*
 * Lays out the expanded card: the content gets 6 points of padding above it, a fixed width from
 * the Frame, and a black hanging shape behind it that follows whatever size the framed body takes.
 */
#include "scene/views/island/NotchIslandView.hpp"

#include "scene/views/island/NotchIslandContent.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShapeView.hpp"

#include <algorithm>

namespace kobble::scene {

QPainterPath NotchIslandView::hangingCard(QSizeF size, double radius) {
    // Half the width keeps the bottom curves from crossing and the height keeps them from starting
    // above the top edge: 30 by 12 with a radius of 20 gives 12.
    const double r = std::min({radius, size.width() / 2, size.height()});
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(size.width(), 0);
    path.lineTo(size.width(), size.height() - r);
    path.quadTo(size.width(), size.height(), size.width() - r, size.height());
    path.lineTo(r, size.height());
    path.quadTo(0, size.height(), 0, size.height() - r);
    path.closeSubpath();
    return path;
}

NotchIslandView::NotchIslandView(const ViewContext& context, const NotchIslandModel& model, double notchWidth) {
    auto body = Padding::make(NotchIslandContent::make(context, model), {.top = 6});
    // Measured without a proposal, so this is the body's ideal width; a notch of 180 makes it at
    // least 216.
    const double width = std::max(body->sizeThatFits({}).width(), notchWidth + 36);
    auto card = Layered::make(Frame::make(body, {.width = width}));
    card->behind(ShapeView::make([](QSizeF size) { return hangingCard(size, 20); }, {.fill = Qt::black}));
    addSubview(card);
}

} // namespace kobble::scene
