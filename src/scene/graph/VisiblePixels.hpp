#pragma once

#include <QImage>
#include <QRect>

namespace kobble::scene {

// The smallest rectangle holding every pixel of `image` that is not fully transparent; null when
// none is. Pictures without an alpha channel are taken whole.
QRect visiblePixels(const QImage& image);

} // namespace kobble::scene
