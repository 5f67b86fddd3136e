#pragma once

#include "core/Uuid.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <vector>

namespace kobble::app {

// Between the helpers and the desktop: keep-awake duty and helper cards. Not built yet: no pet
// keeps the computer awake, so their menus show no rows for it.
class HelpersGlue {
public:
    virtual ~HelpersGlue() = default;
    virtual std::vector<scene::PetMenuItem> awakeMenuItems(const core::Uuid&) { return {}; }
};

} // namespace kobble::app
