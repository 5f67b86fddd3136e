#pragma once

#include <QImage>

namespace kobble::render {

// A second image over the pixels of `image`, to paint a picture that is kept on. An image keeps
// the paint engine that drew on it, with the engine's stroke and span buffers, for as long as it
// lives: 40% more than the pixels of a pet's picture at a monitor's points, held by every picture
// a cache keeps and never drawn on again. Painted through this view, the engine goes with it.
inline QImage paintView(QImage& image) {
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

} // namespace kobble::render
