/*
 * Decides for each ask whether a sprite's turned picture comes from a drawing held or is filtered
 * anew. `keep` looks among the drawings held and, on a miss, makes one only for an ask it
 * remembers; otherwise it returns null and the caller turns to `pass`. Pixels circulate through
 * the thread's `SparePixels`: dropped drawings and `clear` give them up, and `pixelsFor` looks
 * there before it allocates.
 */
#include "scene/graph/TurnedPictures.hpp"

#include "scene/graph/PixelRoom.hpp"
#include "scene/graph/SparePixels.hpp"

#include <algorithm>
#include <cstring>

namespace kobble::scene {

namespace {

// Drawings are made a few pixels larger than asked, so that the next drawing of a pet a pixel or
// two taller or wider fits the pixels of one that went.
constexpr int sizeStep = 8;

// Four bytes a pixel, as in the premultiplied format `pixelsFor` creates, where all zeros is
// transparent. `size` must fit within `pixels`; what lies beyond it keeps old contents, so readers
// must stay within the drawing's `size`.
void clearPart(QImage& pixels, QSize size) {
    for (int y = 0; y < size.height(); ++y)
        std::memset(pixels.scanLine(y), 0, std::size_t(size.width()) * 4);
}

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
    // An empty area still counts as one pixel, so a drawing's size is never empty.
    drawing.size = area.size().expandedTo(QSize(1, 1));
    drawing.origin = area.topLeft();
    filter(drawing.pixels, area);
}

const TurnedPictures::Drawing* TurnedPictures::keep(qint64 key, const QTransform& within, const QRect& area,
                                                    const Filter& filter, QSize least) {
    const QSize size = area.size().expandedTo(QSize(1, 1));
    const QSize room = roomFor(size.expandedTo(least), sizeStep);
    const Drawing* drawing = heldOrMade(key, within, area, filter, least, room);
    // Comes after the drawing is found or made, since it judges fullness by `held_` and `bytes_`
    // as this ask leaves them.
    wantPixels(room);
    return drawing;
}

const TurnedPictures::Drawing* TurnedPictures::heldOrMade(qint64 key, const QTransform& within, const QRect& area,
                                                          const Filter& filter, QSize least, QSize room) {
    if (const auto found = heldFor(held_, key, within); found != held_.end()) {
        found->copied = true;
        return &found->drawing;
    }
    // `askedBefore` stands first so that the ask is remembered even when `outrun_` refuses the
    // drawing. The first ask for a turn thus returns null, and the second makes it.
    if (!askedBefore(key, within) || outrun_) return nullptr;
    const qsizetype bytes = bytesOf(room);
    // The newest stays, however large: it is handed out now.
    while (!held_.empty() && (held_.size() >= kept || bytes_ + bytes > keptBytes))
        dropOldest();
    if (held_.capacity() < kept) held_.reserve(kept);
    const QSize size = area.size().expandedTo(QSize(1, 1));
    Held& made = held_.emplace_back(Held{{key, within}, {pixelsFor(size, least), {}, {}}});
    // Counts the pixels actually obtained, as a spare may be larger than `room`; `dropOldest`
    // subtracts the same measure.
    bytes_ += made.drawing.pixels.sizeInBytes();
    draw(made.drawing, area, filter);
    return &made.drawing;
}

void TurnedPictures::wantPixels(QSize room) {
    SparePixels& spares = SparePixels::ofThisThread();
    const bool full = held_.size() >= kept || bytes_ + bytesOf(room) > keptBytes;
    // Full, the next drawing is made on the pixels of the oldest it pushes out, when they fit.
    if (outrun_ || (full && !held_.empty() && fitsPixels(held_.front().drawing.pixels, room))) {
        spares.forget(this);
        return;
    }
    spares.want(this, room);
}

void TurnedPictures::readyPixels() {
    SparePixels::ofThisThread().ready();
}

const TurnedPictures::Drawing& TurnedPictures::pass(const QRect& area, const Filter& filter, QSize least) {
    const QSize size = area.size().expandedTo(QSize(1, 1));
    if (!fitsPixels(passing_.pixels, size)) {
        SparePixels::ofThisThread().give(std::move(passing_.pixels));
        passing_.pixels = pixelsFor(size, least);
    } else {
        // Only reused pixels need clearing here, since `pixelsFor` returns them cleared.
        clearPart(passing_.pixels, size);
    }
    draw(passing_, area, filter);
    return passing_;
}

void TurnedPictures::dropOldest() {
    Held& oldest = held_.front();
    // The flag and the byte count are read before the pixels are moved out, as a moved-from image
    // no longer has its size.
    outrun_ = outrun_ || !oldest.copied;
    bytes_ -= oldest.drawing.pixels.sizeInBytes();
    SparePixels::ofThisThread().give(std::move(oldest.drawing.pixels));
    held_.erase(held_.begin());
}

QImage TurnedPictures::pixelsFor(QSize size, QSize least) {
    // A spare need only fit `size`; `least` widens just the pixels newly allocated.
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
        // With 96 asks remembered, the 97th different one overwrites slot 0 and `nextAsk_` becomes
        // 1. A repeated ask keeps its slot, so it is not made younger by being asked again.
        asked_[nextAsk_] = Ask{key, within};
        nextAsk_ = (nextAsk_ + 1) % remembered;
    }
    return false;
}

void TurnedPictures::clear() {
    SparePixels& spares = SparePixels::ofThisThread();
    spares.forget(this);
    for (Held& held : held_) spares.give(std::move(held.drawing.pixels));
    spares.give(std::move(passing_.pixels));
    // Clearing a vector keeps its capacity, so the tables reserved earlier serve the next turns
    // without allocating.
    held_.clear();
    bytes_ = 0;
    outrun_ = false;
    asked_.clear();
    nextAsk_ = 0;
    passing_ = Drawing{};
}

} // namespace kobble::scene
