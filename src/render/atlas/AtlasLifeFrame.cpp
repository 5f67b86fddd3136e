/*
 * Paints a single frame through a canvas made for that call, keeping nothing afterwards.
 */
#include "render/atlas/AtlasLifeFrame.hpp"

#include "render/atlas/AtlasLifeCanvas.hpp"

namespace kobble::render::atlas {

QImage lifeImage(const AtlasLifeFrame& frame, double pixelRatio) { return AtlasLifeCanvas().paint(frame, pixelRatio); }

} // namespace kobble::render::atlas
