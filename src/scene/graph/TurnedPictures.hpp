#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <cstddef>
#include <deque>
#include <functional>

class QPainter;

namespace kobble::scene {

// A sprite's pictures as filtered through a turn or a scale onto pixels, which the sprite moves by
// whole pixels. A pet leaning into a run shows the few frames of its stride so for many frames on
// end, and a pet rocking as it walks comes back to the same few turns over and over: copying a
// drawing made before costs a fraction of filtering it again, and the same filtering moved by
// whole pixels lands the same pixels, so the copy is exact. A drawing is kept only for a picture
// asked for under the same transform once already among the last `remembered` asks: a turn or a
// squash that never comes back would only pay for it. The oldest goes first past `kept` drawings or
// `keptBytes` of them; once one goes before it was ever copied, the turns come back further apart
// than the drawings kept reach, and no more are made until `clear`.
class TurnedPictures {
public:
    static constexpr std::size_t kept = 48;
    static constexpr qsizetype keptBytes = qsizetype(1) << 20;
    static constexpr std::size_t remembered = 96;

    struct Drawing {
        QImage pixels;
        QPoint origin; // where its top left lies under the transform it was drawn for
    };
    // The drawing of picture `key` under `within` (a transform moving by at most a pixel), when
    // one is kept; valid until newer ones push it out, or `clear`.
    const Drawing* find(qint64 key, const QTransform& within) const;
    // The same, and asked for once a frame: when none is kept and one of the asks remembered was
    // for the same, one is made by `filter`, which paints under `within` onto a clear image of
    // `area` (the pixels the drawing may touch), through a painter with `hints` that maps `area`'s
    // top left to the image's.
    const Drawing* keep(qint64 key, const QTransform& within, const QRect& area, int hints,
                        const std::function<void(QPainter&)>& filter);
    void clear();
    bool empty() const { return held_.empty() && asked_.empty() && !outrun_; }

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
    // The latest last; a drawing handed out stays where it is while others come and go.
    std::deque<Held> held_;
    qsizetype bytes_ = 0; // of the drawings held
    bool outrun_ = false; // a drawing went before it was copied
    std::deque<Ask> asked_; // the latest last
    // Whether the picture `key` under `within` was asked for among the asks remembered; remembers
    // this ask when not.
    bool askedBefore(qint64 key, const QTransform& within);
};

} // namespace kobble::scene
