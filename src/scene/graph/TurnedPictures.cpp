#include "scene/graph/TurnedPictures.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::scene {

namespace {

// The drawing held for picture `key` under `within` among `held`, as `held`'s iterator.
template <class Held>
auto heldFor(Held& held, qint64 key, const QTransform& within) {
    return std::ranges::find_if(held, [&](const auto& drawing) { return drawing.ask.is(key, within); });
}

} // namespace

const TurnedPictures::Drawing* TurnedPictures::find(qint64 key, const QTransform& within) const {
    const auto found = heldFor(held_, key, within);
    return found == held_.end() ? nullptr : &found->drawing;
}

const TurnedPictures::Drawing* TurnedPictures::keep(qint64 key, const QTransform& within, const QRect& area,
                                                    int hints, const std::function<void(QPainter&)>& filter) {
    if (const auto found = heldFor(held_, key, within); found != held_.end()) {
        found->copied = true;
        return &found->drawing;
    }
    if (!askedBefore(key, within) || outrun_) return nullptr;
    QImage pixels(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.setRenderHints(QPainter::RenderHints(hints));
        painter.setWorldTransform(within * QTransform::fromTranslate(-area.left(), -area.top()));
        filter(painter);
    }
    bytes_ += pixels.sizeInBytes();
    held_.push_back(Held{{key, within}, {std::move(pixels), area.topLeft()}});
    // The newest stays, however large: it is handed out now.
    while (held_.size() > kept || (bytes_ > keptBytes && held_.size() > 1)) {
        outrun_ = outrun_ || !held_.front().copied;
        bytes_ -= held_.front().drawing.pixels.sizeInBytes();
        held_.pop_front();
    }
    return &held_.back().drawing;
}

bool TurnedPictures::askedBefore(qint64 key, const QTransform& within) {
    if (std::ranges::any_of(asked_, [&](const Ask& asked) { return asked.is(key, within); })) return true;
    if (asked_.size() == remembered) asked_.pop_front();
    asked_.push_back(Ask{key, within});
    return false;
}

void TurnedPictures::clear() {
    held_.clear();
    bytes_ = 0;
    outrun_ = false;
    asked_.clear();
}

} // namespace kobble::scene
