/*
 * Defines the destructor out of line, with the default behaviour.
 */
#include "ui/helpers/HelperWindowsDesk.hpp"

namespace kobble::ui {

HelperWindowsDesk::~HelperWindowsDesk() = default;

} // namespace kobble::ui
