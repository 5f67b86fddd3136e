#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace kobble::scene {

// The pixels a repaint of one rectangle really changed: a picture that moved a pixel repaints its
// whole box with the clear margins around its ink, yet only part of it differs from before (its
// edges, the borders between its colours, a paw that moved). The rectangle's pixels are kept
// before the repaint and compared after it.
class ChangedPixels {
public:
    // The rows compared together: each band's changes are held by the rectangle that bounds them.
    static constexpr int bandRows = 8;
    // What one more rectangle costs to send and show, in pixels that could have been sent
    // instead: the server handles each apart. Bands next to each other become one when that adds
    // fewer pixels.
    static constexpr qint64 pixelsPerPart = 1024;
    // A rectangle of more pixels is taken as changed whole, rather than held twice: repaints that
    // large are rare (a new overlay, a scene changing at once), and the copy would stay resident.
    static constexpr qint64 mostCompared = 256 * 128;

    // Keeps the pixels of `rect` of `image` (premultiplied ARGB, `rect` within it) as they are now.
    void keep(const QImage& image, const QRect& rect);
    // Appends to `parts` rectangles within the last one kept that hold every pixel of `image` that
    // now differs from what was kept; none when nothing differs. A rectangle too large to keep is
    // appended whole.
    void compare(const QImage& image, std::vector<QRect>& parts) const;

private:
    // The columns of row `y` from the first pixel that differs to the last; null when none does.
    QRect changesIn(const QImage& image, int y) const;

    QRect rect_;
    bool kept_ = false;
    std::vector<std::uint32_t> pixels_; // the kept rectangle's rows, one after the other
};

} // namespace kobble::scene
