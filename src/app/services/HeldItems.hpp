#pragma once

#include "core/Uuid.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <string>
#include <vector>

namespace kobble::app {

// Things pets hold for the user: what was copied, a note. Not built yet: pets hold nothing, so
// their menus show no rows for it.
class HeldItems {
public:
    virtual ~HeldItems() = default;
    virtual std::vector<scene::PetMenuItem> heldMenuItems(const core::Uuid&) { return {}; }
    // A free pet takes what the clipboard holds; with none free, one says its hands are full.
    virtual void holdCopied() {}
    virtual void holdNote(const std::string& /*text*/) {}
};

} // namespace kobble::app
