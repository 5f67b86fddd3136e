#pragma once

#include "content/atlas/AtlasPlaces.hpp"

#include <QImage>
#include <QSizeF>

namespace kobble::render::atlas {

// The close-up at the top of a place card: the place's scene and its props 2.1 times as large as
// on a 540-point map, across the middle and 47 % of the way down, on its region's ground (faint in
// the dark), with the kites over the windy cliff; its corners cut round by `radius`. A null image
// for a size without area or larger than any screen.
QImage placePreview(const content::atlas::Place& place, QSizeF size, bool dark, double radius, double pixelRatio);

} // namespace kobble::render::atlas
