/*
 * Expands the defining macro for SignalEvent, whose class body holds KOBBLE_OUTLINED_VARIANT.
 */
#include "signals/SignalEvent.hpp"

namespace kobble::signals {

KOBBLE_OUTLINED_VARIANT_DEFINE(SignalEvent);

} // namespace kobble::signals
