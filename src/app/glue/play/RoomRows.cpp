/*
 * Asks the model's displays on each call and keeps no rows.
 */
#include "app/glue/play/RoomRows.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

std::vector<scene::PetMenuItem> RoomRows::of(const brain::Pet& pet) const {
    return model_.displays().roomMenuItems(pet);
}

} // namespace kobble::app
