#pragma once

#include "brain/pets/Pet.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <vector>

namespace kobble::app {

// Which screen each pet calls its room. Not built yet: no screen can be made a pet's room.
class Rooms {
public:
    virtual ~Rooms() = default;
    virtual std::vector<scene::PetMenuItem> roomMenuItems(const brain::Pet&) { return {}; }
};

} // namespace kobble::app
