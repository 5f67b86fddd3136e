#include "scene/views/boards/RoundedClip.hpp"

#include "scene/views/kit/ShapeView.hpp"

namespace kobble::scene {

void RoundedClip::resized() { setClip(shapes::roundedRect(size(), radius_)); }

} // namespace kobble::scene
