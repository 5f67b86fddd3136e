#pragma once

#include <QImage>
#include <QSize>
#include <QVideoFrame>

namespace kobble::ui {

// `frame` as a picture of `size` pixels, for showing it smaller than it was decoded. The decoders'
// 4:2:0 frames (planar or NV12) are read straight into that size, a few times cheaper than
// Qt's conversion to a full-size picture that is then scaled; other formats go that way. Null
// when the frame cannot be read.
QImage framePicture(const QVideoFrame& frame, QSize size);

} // namespace kobble::ui
