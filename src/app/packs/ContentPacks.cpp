/*
 * Defines the destructor out of line, giving the class's vtable one home.
 */
#include "app/packs/ContentPacks.hpp"

namespace kobble::app {

ContentPacks::~ContentPacks() = default;

} // namespace kobble::app
