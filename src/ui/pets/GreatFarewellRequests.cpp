// Not built yet: the household life glue's great farewell (its blocks, its two confirmations, the
// scene and calling it off) is not in this build. No block is known, so the button stays enabled,
// and the requests do nothing and make no events; the farewell's own work fills this file.
#include "ui/pets/GreatFarewellRequests.hpp"

namespace kobble::ui::farewells {

std::optional<std::string> block(const brain::Pet& /*pet*/) { return std::nullopt; }

void sendAwayForGood(const core::Uuid& /*pet*/) {}

void letThemStay(const core::Uuid& /*pet*/) {}

void sayGoodbyeAgain(const core::Uuid& /*pet*/) {}

} // namespace kobble::ui::farewells
