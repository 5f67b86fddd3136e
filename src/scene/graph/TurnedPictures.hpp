#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

class QPainter;

namespace kobble::scene {

// A sprite's pictures as filtered through a turn or a scale onto pixels. A pet leaning into a run
// shows the few frames of its stride so for many frames on end, moved by whole pixels, and copying
// such a drawing costs a fraction of filtering it again; the same filtering moved by whole pixels
// lands the same pixels, so the copy is exact. A drawing is kept only once a picture is asked for
// under the same transform a second time running: a turn or a squash that changes every frame
// would only pay for it. The oldest goes first past `kept` drawings.
class TurnedPictures {
public:
    static constexpr std::size_t kept = 6;

    struct Drawing {
        QImage pixels;
        QPoint origin; // where its top left lies under the transform it was drawn for
    };
    // The drawing of picture `key` under `within` (a transform moving by less than a pixel), when
    // one is kept; valid until `kept` others are made or `clear`.
    const Drawing* find(qint64 key, const QTransform& within) const;
    // The same, and asked for once a frame: when none is kept and the last ask was for the same,
    // one is made by `filter`, which paints under `within` onto a clear image of `area` (the pixels
    // the drawing may touch), through a painter with `hints` that maps `area`'s top left to the
    // image's.
    const Drawing* keep(qint64 key, const QTransform& within, const QRect& area, int hints,
                        const std::function<void(QPainter&)>& filter);
    void clear();
    bool empty() const { return held_.empty() && !asked_; }

private:
    struct Held {
        qint64 key;
        QTransform within;
        Drawing drawing;
    };
    // The latest last; a drawing handed out stays where it is while others come and go.
    std::deque<Held> held_;
    struct Asked {
        qint64 key;
        QTransform within;
    };
    std::optional<Asked> asked_;
};

} // namespace kobble::scene
