#include "app/glue/life/DropInSurroundings.hpp"

namespace kobble::app {

DropInSurroundings::~DropInSurroundings() = default;

} // namespace kobble::app
