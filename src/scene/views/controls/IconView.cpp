#include "scene/views/controls/IconView.hpp"

#include "render/paint/Painter.hpp"
#include "render/theme/Icons.hpp"

namespace kobble::scene {

QRectF IconView::contentBounds() const {
    if (!render::Icons::has(name_)) return {};
    return QRectF({0, 0}, size()).adjusted(-1, -1, 1, 1);
}

void IconView::drawContent(QPainter& painter) const {
    const render::Painter art(painter);
    render::Icons::draw(art, name_, (size().width() - side_) / 2, (size().height() - side_) / 2, side_, colour_, weight_);
}

} // namespace kobble::scene
