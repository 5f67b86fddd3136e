#pragma once

#include "scene/graph/TurnedPictures.hpp"

#include <QImage>
#include <QSize>
#include <array>
#include <cstddef>
#include <span>

namespace kobble::scene {

// The pixels of turned drawings let go of on this thread, for the next drawings they fit, up to
// `mostBytes`: the latest given back is drawn on first. Past those bytes the smallest spares go
// first: a pet a few pixels taller in a hop than on the last one would otherwise find only spares
// it does not fit, and make its drawings anew on every hop.
//
// A sprite that may keep a new drawing in the next frame, with no spare of its own to draw it on,
// says so (`want`); between frames `ready` makes each such sprite a spare of its own that fits,
// so that the frame that keeps the drawing allocates nothing. The spares made so stay among the
// others: a sprite that wanted one and kept no drawing leaves one spare, which the next drawing
// that fits takes.
class SparePixels {
public:
    // One sprite's drawings at most, as many of them and as many bytes.
    static constexpr std::size_t slots = TurnedPictures::kept;
    static constexpr qsizetype mostBytes = TurnedPictures::keptBytes;
    // The sprites whose spares are made ready at once; past them, a sprite's next drawing may
    // still allocate in its frame.
    static constexpr std::size_t mostWants = 8;

    static SparePixels& ofThisThread();

    // Keeps the pixels of a drawing let go of, for the next that fits them.
    void give(QImage pixels);
    // The smallest that fits a drawing of `size`, the latest of those; null when none fits.
    QImage take(QSize size);
    // `owner` may keep a drawing on pixels of `room` in the next frame: asked again, the latest
    // room counts. The owner is only told apart, never read: one gone by `ready` leaves a spare.
    void want(const TurnedPictures* owner, QSize room);
    void forget(const TurnedPictures* owner);
    // Between frames: makes sure every sprite that wanted pixels has a spare of its own that fits,
    // making the ones missing, and forgets the wants.
    void ready();

private:
    struct Want {
        const TurnedPictures* owner;
        QSize room;
    };

    // The smallest spare fitting `room` that is none of `promised` (cache keys), the latest of
    // those; `count_` when none is.
    std::size_t smallestFitting(QSize room, std::span<const qint64> promised) const;
    // The spare of the fewest bytes that is none of `promised`, the oldest of those; `count_`
    // when every spare is promised.
    std::size_t smallestSpare(std::span<const qint64> promised = {}) const;
    // Takes spare `i` out of the spares, the later ones moving up.
    QImage letGo(std::size_t i);
    // Keeps pixels made ready, letting go of the smallest spares that are none of `promised` as
    // long as the spares are full.
    void keepReady(QImage pixels, std::span<const qint64> promised);

    std::array<QImage, slots> pixels_; // the oldest first
    std::size_t count_ = 0;
    qsizetype bytes_ = 0;
    std::array<Want, mostWants> wants_{};
    std::size_t wanted_ = 0;
};

} // namespace kobble::scene
