#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <cstddef>
#include <functional>
#include <vector>

namespace kobble::scene {

// A sprite's pictures as filtered through a turn or a scale onto pixels, which the sprite moves by
// whole pixels. A pet leaning into a run shows the few frames of its stride so for many frames on
// end, and a pet rocking as it walks comes back to the same few turns over and over: copying a
// drawing made before costs a fraction of filtering it again, and the same filtering moved by
// whole pixels lands the same pixels, so the copy is exact. A drawing is kept only for a picture
// asked for under the same transform once already among the last `remembered` asks: a turn or a
// squash that never comes back would only pay for it. The oldest goes first past `kept` drawings or
// `keptBytes` of them; once one goes before it was ever copied, the turns come back further apart
// than the drawings kept reach, and no more are made until `clear`. Any other ask is filtered onto
// one passing drawing, made again each time. The pixels of a drawing that goes, or of all of them
// on `clear`, are drawn on again by the next that fits them, of any sprite on the same thread, so
// that a pet on its way, and hopping again after standing upright, makes its drawings without
// allocating.
//
// A hopping pet meets turns it never drew on every hop, its tilt following its speed, so its
// drawings grow towards their bounds, from none after each `clear`, and once they are full the
// oldest's pixels may be too small for the turn that pushes it out. Neither is left to the frame:
// each ask after which the next drawing could find no pixels (the drawings not full, or the
// oldest's too small for this ask's room) asks the thread for a spare of that room, the next turn
// being a frame's tilt away, and between frames `readyPixels` makes the spares asked for that no
// spare of the thread fits, one a sprite. A spare made so and not drawn on stays among the
// thread's spares, within their bytes: at most one spare a turning sprite beyond what its drawings
// take anyway. Spares held for every drawing a sprite may keep would cost each sprite its whole
// megabyte, and bounds of fewer drawings would not end it, as the drawings grow again after each
// `clear`. A frame still makes a sprite's table of asks the first time it is turned and its table
// of drawings the first time it keeps one, the passing drawing's pixels when no spare fits them,
// and the drawings of sprites turning at once past `SparePixels::mostWants`.
class TurnedPictures {
public:
    static constexpr std::size_t kept = 48;
    static constexpr qsizetype keptBytes = qsizetype(1) << 20;
    static constexpr std::size_t remembered = 96;

    struct Drawing {
        QImage pixels; // from its top left, `size` of it is the drawing's; the rest is left over
        QSize size;
        QPoint origin; // where its top left lies under the transform it was drawn for
    };
    // Fills the drawing's pixels from `into`'s top left with the pixels of `area`, which are clear.
    using Filter = std::function<void(QImage& into, const QRect& area)>;

    // The drawing of picture `key` under `within` (a transform moving by at most a pixel), when
    // one is kept; valid until newer ones push it out, or `clear`.
    const Drawing* find(qint64 key, const QTransform& within) const;
    // The same, and asked for once a frame: when none is kept and one of the asks remembered was
    // for the same, one is made by `filter` of `area` (the pixels the drawing may touch under
    // `within`).
    // Its pixels have room for a drawing of `least` too: the largest the sprite's other pictures
    // take under the same turn, so that the pixels of any of them fit the next.
    const Drawing* keep(qint64 key, const QTransform& within, const QRect& area, const Filter& filter,
                        QSize least = {});
    // A drawing of `area` by `filter` for this frame alone, valid until the next ask.
    const Drawing& pass(const QRect& area, const Filter& filter, QSize least = {});
    void clear();
    // Between frames: makes, on this thread, the pixels the sprites' next drawings will need.
    static void readyPixels();
    bool empty() const { return held_.empty() && asked_.empty() && !outrun_ && passing_.pixels.isNull(); }

private:
    // A picture under a transform.
    struct Ask {
        qint64 key;
        QTransform within;

        bool is(qint64 picture, const QTransform& under) const { return key == picture && within == under; }
    };
    struct Held {
        Ask ask;
        Drawing drawing;
        bool copied = false; // asked for again since it was made
    };
    // The held drawing of `key` under `within`, or one made now when it was asked for before;
    // `room` is what the pixels of one made take.
    const Drawing* heldOrMade(qint64 key, const QTransform& within, const QRect& area, const Filter& filter,
                              QSize least, QSize room);
    // Asks for a spare of `room` by the next frame when the next drawing would find no pixels.
    void wantPixels(QSize room);
    // Whether the picture `key` under `within` was asked for among the asks remembered; remembers
    // this ask when not.
    bool askedBefore(qint64 key, const QTransform& within);
    // Lets go of the oldest drawing, keeping its pixels for the next that fits them.
    void dropOldest();
    // Pixels for a drawing of `size`, cleared there: those of one let go of when they fit.
    static QImage pixelsFor(QSize size, QSize least);
    // Makes `drawing` a drawing of `area` by `filter`.
    static void draw(Drawing& drawing, const QRect& area, const Filter& filter);

    // The latest last.
    std::vector<Held> held_;
    qsizetype bytes_ = 0; // of the drawings held
    bool outrun_ = false; // a drawing went before it was copied
    // The asks remembered, written over in turn once `remembered` are.
    std::vector<Ask> asked_;
    std::size_t nextAsk_ = 0;
    Drawing passing_;
};

} // namespace kobble::scene
