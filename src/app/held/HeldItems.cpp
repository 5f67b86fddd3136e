/*
 * Supplies the do-nothing object's empty answers for return types the header only forward-declares
 * and which must be complete here.
 */
#include "app/held/HeldItems.hpp"

#include "app/held/HeldItem.hpp"
#include "stage/held/drags/HeldDragOut.hpp"

namespace kobble::app {

std::optional<stage::HeldDragItems> HeldItems::stageHeldDragItems(const core::Uuid& /*pet*/) { return std::nullopt; }

std::vector<HeldItem> HeldItems::heldItems() const { return {}; }

} // namespace kobble::app
