#include "scene/graph/TurnedPictures.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::scene {

const TurnedPictures::Drawing* TurnedPictures::find(qint64 key, const QTransform& within) const {
    const auto found =
        std::ranges::find_if(held_, [&](const Held& held) { return held.key == key && held.within == within; });
    return found == held_.end() ? nullptr : &found->drawing;
}

const TurnedPictures::Drawing* TurnedPictures::keep(qint64 key, const QTransform& within, const QRect& area,
                                                    int hints, const std::function<void(QPainter&)>& filter) {
    if (const Drawing* found = find(key, within)) return found;
    const bool again = asked_ && asked_->key == key && asked_->within == within;
    asked_ = Asked{key, within};
    if (!again) return nullptr;
    QImage pixels(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.setRenderHints(QPainter::RenderHints(hints));
        painter.setWorldTransform(within * QTransform::fromTranslate(-area.left(), -area.top()));
        filter(painter);
    }
    if (held_.size() == kept) held_.pop_front();
    return &held_.emplace_back(Held{key, within, {std::move(pixels), area.topLeft()}}).drawing;
}

void TurnedPictures::clear() {
    held_.clear();
    asked_.reset();
}

} // namespace kobble::scene
