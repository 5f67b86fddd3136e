/*
 * Defines the interface's one virtual method that isn't pure.
 */
#include "ui/helpers/HelperWindowsSurroundings.hpp"

namespace kobble::ui {

HelperWindowsSurroundings::~HelperWindowsSurroundings() = default;

} // namespace kobble::ui
