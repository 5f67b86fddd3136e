#include "app/services/shell/ContentPacks.hpp"

namespace kobble::app {

ContentPacks::~ContentPacks() = default;

} // namespace kobble::app
