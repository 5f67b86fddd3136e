#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstddef>

namespace kobble::platform {

// What each of a surface's two buffers lacks of the picture they show in turn, and the copy that
// brings one up to date before it is shown: the rows of what it lacks go straight from the
// picture's memory into the buffer's, as memory copies, with nothing drawn.
class BufferTurns {
public:
    static constexpr std::size_t count = 2;

    // Every buffer gone, and the picture clear again.
    void reset();
    // Buffer `turn` was made anew, clear: it lacks whatever was shown before it.
    void fresh(std::size_t turn);
    // Brings `buffer`, buffer `turn` (32 bits a pixel, of `image`'s size), up to what `image`
    // shows, `changed` being what changed on it since a buffer was last shown; the other buffer
    // lacks that from now on.
    void bringUp(std::size_t turn, const QImage& image, const QRegion& changed, QImage& buffer);

private:
    std::array<QRegion, count> stale_;
    QRect drawn_; // holds every part shown since the reset
};

} // namespace kobble::platform
