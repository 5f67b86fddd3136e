#pragma once

#include "core/Uuid.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <vector>

namespace kobble::app {

// What pets hold for the user. Not built yet: pets hold nothing, so their menus show no rows for it.
class HeldItems {
public:
    virtual ~HeldItems() = default;
    virtual std::vector<scene::PetMenuItem> heldMenuItems(const core::Uuid&) { return {}; }
};

} // namespace kobble::app
