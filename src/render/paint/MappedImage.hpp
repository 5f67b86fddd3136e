#pragma once

#include <QImage>
#include <QSize>

namespace kobble::render {

// A transparent premultiplied ARGB image in memory mapped for it alone and unmapped when its last
// copy goes. Fresh pages are zeros, which is transparent: they are touched only where something
// is drawn, and the image leaves no hole in the heap when it goes. Null when the memory cannot be
// had.
QImage mappedClearImage(QSize pixels);

} // namespace kobble::render
