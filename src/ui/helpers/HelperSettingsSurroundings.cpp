/*
 * Defines the destructor out of line, with the default behaviour.
 */
#include "ui/helpers/HelperSettingsSurroundings.hpp"

namespace kobble::ui {

HelperSettingsSurroundings::~HelperSettingsSurroundings() = default;

} // namespace kobble::ui
