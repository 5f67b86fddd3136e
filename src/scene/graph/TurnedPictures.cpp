#include "scene/graph/TurnedPictures.hpp"

#include "scene/graph/PixelRoom.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace kobble::scene {

namespace {

// Drawings are made a few pixels larger than asked, so that the next drawing of a pet a pixel or
// two taller or wider fits the pixels of one that went.
constexpr int sizeStep = 8;

void clearPart(QImage& pixels, QSize size) {
    for (int y = 0; y < size.height(); ++y)
        std::memset(pixels.scanLine(y), 0, std::size_t(size.width()) * 4);
}

// The pixels of drawings let go of on this thread, for the next drawings they fit, up to the bytes
// one sprite may keep: the latest given back is drawn on first. Past those bytes the smallest
// spares go first: a pet a few pixels taller in a hop than on the last one would otherwise find
// only spares it does not fit, and make its drawings anew on every hop.
class SparePixels {
public:
    static SparePixels& ofThisThread() {
        thread_local SparePixels spares;
        return spares;
    }
    void give(QImage pixels) {
        if (pixels.isNull() || pixels.sizeInBytes() > TurnedPictures::keptBytes) return;
        while (bytes_ + pixels.sizeInBytes() > TurnedPictures::keptBytes) {
            const std::size_t smallest = smallestSpare();
            if (pixels_[smallest].sizeInBytes() >= pixels.sizeInBytes()) return;
            letGo(smallest);
        }
        if (count_ == slots) letGo(0);
        bytes_ += pixels.sizeInBytes();
        pixels_[count_++] = std::move(pixels);
    }
    // The smallest that fits, the latest of those; null when none fits.
    QImage take(QSize size) {
        std::size_t best = count_;
        for (std::size_t i = count_; i-- > 0;) {
            if (fitsPixels(pixels_[i], size) && (best == count_ || pixels_[i].sizeInBytes() < pixels_[best].sizeInBytes()))
                best = i;
        }
        if (best == count_) return {};
        return letGo(best);
    }

private:
    // The spare of the fewest bytes, the oldest of those; there is one.
    std::size_t smallestSpare() const {
        std::size_t smallest = 0;
        for (std::size_t i = 1; i < count_; ++i) {
            if (pixels_[i].sizeInBytes() < pixels_[smallest].sizeInBytes()) smallest = i;
        }
        return smallest;
    }
    // Takes spare `i` out of the spares, the later ones moving up.
    QImage letGo(std::size_t i) {
        QImage taken = std::move(pixels_[i]);
        bytes_ -= taken.sizeInBytes();
        const auto at = pixels_.begin() + std::ptrdiff_t(i);
        std::move(at + 1, pixels_.begin() + std::ptrdiff_t(count_), at);
        pixels_[--count_] = QImage();
        return taken;
    }

    static constexpr std::size_t slots = TurnedPictures::kept;
    std::array<QImage, slots> pixels_; // the oldest first
    std::size_t count_ = 0;
    qsizetype bytes_ = 0;
};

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

void TurnedPictures::draw(Drawing& drawing, const QRect& area, const Filter& filter) {
    drawing.size = area.size().expandedTo(QSize(1, 1));
    drawing.origin = area.topLeft();
    filter(drawing.pixels, area);
}

const TurnedPictures::Drawing* TurnedPictures::keep(qint64 key, const QTransform& within, const QRect& area,
                                                    const Filter& filter, QSize least) {
    if (const auto found = heldFor(held_, key, within); found != held_.end()) {
        found->copied = true;
        return &found->drawing;
    }
    if (!askedBefore(key, within) || outrun_) return nullptr;
    const QSize size = area.size().expandedTo(QSize(1, 1));
    const QSize room = roomFor(size.expandedTo(least), sizeStep);
    const qsizetype bytes = qsizetype(room.width()) * room.height() * 4;
    // The newest stays, however large: it is handed out now.
    while (!held_.empty() && (held_.size() >= kept || bytes_ + bytes > keptBytes))
        dropOldest();
    if (held_.capacity() < kept) held_.reserve(kept);
    Held& made = held_.emplace_back(Held{{key, within}, {pixelsFor(size, least), {}, {}}});
    bytes_ += made.drawing.pixels.sizeInBytes();
    draw(made.drawing, area, filter);
    return &made.drawing;
}

const TurnedPictures::Drawing& TurnedPictures::pass(const QRect& area, const Filter& filter, QSize least) {
    const QSize size = area.size().expandedTo(QSize(1, 1));
    if (!fitsPixels(passing_.pixels, size)) {
        SparePixels::ofThisThread().give(std::move(passing_.pixels));
        passing_.pixels = pixelsFor(size, least);
    } else {
        clearPart(passing_.pixels, size);
    }
    draw(passing_, area, filter);
    return passing_;
}

void TurnedPictures::dropOldest() {
    Held& oldest = held_.front();
    outrun_ = outrun_ || !oldest.copied;
    bytes_ -= oldest.drawing.pixels.sizeInBytes();
    SparePixels::ofThisThread().give(std::move(oldest.drawing.pixels));
    held_.erase(held_.begin());
}

QImage TurnedPictures::pixelsFor(QSize size, QSize least) {
    QImage pixels = SparePixels::ofThisThread().take(size);
    if (pixels.isNull()) pixels = QImage(roomFor(size.expandedTo(least), sizeStep), QImage::Format_ARGB32_Premultiplied);
    clearPart(pixels, size);
    return pixels;
}

bool TurnedPictures::askedBefore(qint64 key, const QTransform& within) {
    if (std::ranges::any_of(asked_, [&](const Ask& asked) { return asked.is(key, within); })) return true;
    if (asked_.size() < remembered) {
        if (asked_.capacity() < remembered) asked_.reserve(remembered);
        asked_.push_back(Ask{key, within});
    } else {
        asked_[nextAsk_] = Ask{key, within};
        nextAsk_ = (nextAsk_ + 1) % remembered;
    }
    return false;
}

void TurnedPictures::clear() {
    SparePixels& spares = SparePixels::ofThisThread();
    for (Held& held : held_) spares.give(std::move(held.drawing.pixels));
    spares.give(std::move(passing_.pixels));
    held_.clear();
    bytes_ = 0;
    outrun_ = false;
    asked_.clear();
    nextAsk_ = 0;
    passing_ = Drawing{};
}

} // namespace kobble::scene
