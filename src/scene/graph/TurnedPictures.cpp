#include "scene/graph/TurnedPictures.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::scene {

const TurnedPictures::Drawing& TurnedPictures::under(qint64 key, const QTransform& within, const QRect& area,
                                                     int hints,
                                                     const std::function<void(QPainter&)>& filter) {
    const auto found = std::ranges::find_if(
        held_, [&](const Held& held) { return held.key == key && held.within == within; });
    if (found != held_.end()) return found->drawing;
    QImage pixels(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.setRenderHints(QPainter::RenderHints(hints));
        painter.setWorldTransform(within * QTransform::fromTranslate(-area.left(), -area.top()));
        filter(painter);
    }
    if (held_.size() == kept) held_.pop_front();
    return held_.emplace_back(Held{key, within, {std::move(pixels), area.topLeft()}}).drawing;
}

} // namespace kobble::scene
