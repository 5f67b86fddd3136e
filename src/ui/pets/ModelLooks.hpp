#pragma once

#include "app/glue/cast/PetLooks.hpp"
#include "render/look/PetLook.hpp"

namespace kobble::app {
class AppModel;
}
namespace kobble::brain {
struct Pet;
}

namespace kobble::ui {

// The model's looks, for views that draw pets; the model outlives the views, so its content is
// borrowed, not shared.
app::PetLooks looksOf(const app::AppModel& model);
// How the pet is drawn now: its outfit, with the comfort scarf on the household's comfort pet.
render::PetLook lookOf(const app::AppModel& model, const brain::Pet& pet);

} // namespace kobble::ui
