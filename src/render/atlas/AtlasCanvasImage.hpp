#pragma once

#include <QImage>
#include <QSizeF>

namespace kobble::render::atlas {

// A transparent image of `size` points at `pixelRatio`, to paint a view's picture into; a null
// image for a size without area or larger than any screen.
QImage atlasCanvasImage(QSizeF size, double pixelRatio);

} // namespace kobble::render::atlas
