#pragma once

#include "app/services/Service.hpp"
#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class AppModel;
class Deliveries;

// `kobble debug delivery [preview|inbox|open]`: alone, whether a delivery pet is on the desktop;
// with `preview`, the desk's own template previewed by the first pet at home or out, answering what
// the desk would show ("It plays." when nothing needs saying); with `inbox`, the received
// deliveries; with `open`, a click on the delivery pet.
void addDeliveryDebugVerbs(core::debug::DebugVerbs& verbs, const AppModel& model,
                           const Service<Deliveries>& deliveries);

} // namespace kobble::app
