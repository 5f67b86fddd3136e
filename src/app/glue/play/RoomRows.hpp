#pragma once

#include "brain/pets/Pet.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <vector>

namespace kobble::app {

class AppModel;

// The row of a pet's menu that makes the screen it stands on its room, as the running model
// offers it: none with one screen, or where the pet already stands in its room.
class RoomRows {
public:
    explicit RoomRows(AppModel& model) : model_(model) {}

    std::vector<scene::PetMenuItem> of(const brain::Pet& pet) const;

private:
    AppModel& model_;
};

} // namespace kobble::app
