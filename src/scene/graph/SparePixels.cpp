/*
 * Keeps a bounded pool of used images so that later drawings can take over their pixels instead of
 * allocating. Images come in through `give` and leave through `take`, while owners register sizes
 * with `want` that `ready` then finds or allocates ahead of need. The pool stays within a slot
 * count and a byte total, and its images stay packed at the front, oldest first. Each thread has
 * its own pool, so nothing here locks.
 */
#include "scene/graph/SparePixels.hpp"

#include "scene/graph/PixelRoom.hpp"

#include <algorithm>

namespace kobble::scene {

namespace {

bool isPromised(const QImage& pixels, std::span<const qint64> promised) {
    return std::ranges::find(promised, pixels.cacheKey()) != promised.end();
}

} // namespace

SparePixels& SparePixels::ofThisThread() {
    thread_local SparePixels spares;
    return spares;
}

// With a limit of 100 bytes and spares of 30 and 50, giving 40 evicts the 30 and leaves 90; giving
// 25 instead is refused, as the smallest spare is already larger.
void SparePixels::give(QImage pixels) {
    if (pixels.isNull() || pixels.sizeInBytes() > mostBytes) return;
    while (bytes_ + pixels.sizeInBytes() > mostBytes) {
        const std::size_t smallest = smallestSpare();
        if (pixels_[smallest].sizeInBytes() >= pixels.sizeInBytes()) return;
        letGo(smallest);
    }
    // Slot 0 holds the spare given longest ago, since `letGo` keeps the order.
    if (count_ == slots) letGo(0);
    bytes_ += pixels.sizeInBytes();
    pixels_[count_++] = std::move(pixels);
}

QImage SparePixels::take(QSize size) {
    const std::size_t best = smallestFitting(size, {});
    if (best == count_) return {};
    return letGo(best);
}

void SparePixels::want(const TurnedPictures* owner, QSize room) {
    const auto wanted = std::span(wants_).first(wanted_);
    if (const auto same = std::ranges::find(wanted, owner, &Want::owner); same != wanted.end()) {
        same->room = room;
        return;
    }
    // Once the table is full, a new owner's want is dropped.
    if (wanted_ < mostWants) wants_[wanted_++] = Want{owner, room};
}

void SparePixels::forget(const TurnedPictures* owner) {
    const auto wanted = std::span(wants_).first(wanted_);
    const auto same = std::ranges::find(wanted, owner, &Want::owner);
    if (same == wanted.end()) return;
    *same = wanted.back();
    --wanted_;
}

void SparePixels::ready() {
    // The largest first: a spare that would fit a larger want is not promised to a smaller one
    // that a smaller spare fits.
    const auto wanted = std::span(wants_).first(wanted_);
    std::ranges::sort(wanted, std::greater{}, [](const Want& want) { return bytesOf(want.room); });
    // Promises are held as cache keys, not indices, because `letGo` shifts the spares; moving an
    // image keeps its key.
    std::array<qint64, mostWants> promised{};
    std::size_t promises = 0;
    for (const Want& want : wanted) {
        if (const std::size_t found = smallestFitting(want.room, std::span(promised).first(promises)); found < count_) {
            promised[promises++] = pixels_[found].cacheKey();
            continue;
        }
        if (bytesOf(want.room) > mostBytes) continue;
        QImage made(want.room, QImage::Format_ARGB32_Premultiplied);
        if (made.isNull()) continue;
        promised[promises++] = made.cacheKey();
        keepReady(std::move(made), std::span(promised).first(promises));
    }
    // Wants last for one call: owners must ask again before the next.
    wanted_ = 0;
}

std::size_t SparePixels::smallestFitting(QSize room, std::span<const qint64> promised) const {
    std::size_t best = count_;
    for (std::size_t i = count_; i-- > 0;) {
        if (!fitsPixels(pixels_[i], room) || isPromised(pixels_[i], promised)) continue;
        // Running from the newest with a strict comparison, equal sizes go to the most recently
        // given.
        if (best == count_ || pixels_[i].sizeInBytes() < pixels_[best].sizeInBytes()) best = i;
    }
    return best;
}

std::size_t SparePixels::smallestSpare(std::span<const qint64> promised) const {
    std::size_t smallest = count_;
    for (std::size_t i = 0; i < count_; ++i) {
        if (isPromised(pixels_[i], promised)) continue;
        if (smallest == count_ || pixels_[i].sizeInBytes() < pixels_[smallest].sizeInBytes()) smallest = i;
    }
    return smallest;
}

QImage SparePixels::letGo(std::size_t i) {
    QImage taken = std::move(pixels_[i]);
    bytes_ -= taken.sizeInBytes();
    const auto at = pixels_.begin() + std::ptrdiff_t(i);
    std::move(at + 1, pixels_.begin() + std::ptrdiff_t(count_), at);
    pixels_[--count_] = QImage();
    return taken;
}

void SparePixels::keepReady(QImage pixels, std::span<const qint64> promised) {
    while (count_ == slots || bytes_ + pixels.sizeInBytes() > mostBytes) {
        const std::size_t smallest = smallestSpare(promised);
        // Every spare left is promised, so the new image is dropped instead.
        if (smallest == count_) return;
        letGo(smallest);
    }
    bytes_ += pixels.sizeInBytes();
    pixels_[count_++] = std::move(pixels);
}

} // namespace kobble::scene
