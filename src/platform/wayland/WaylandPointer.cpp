#include "platform/wayland/WaylandPointer.hpp"

namespace kobble::platform {

WaylandPointer::~WaylandPointer() = default;

} // namespace kobble::platform
