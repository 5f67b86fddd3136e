/*
 * Builds pet looks over the model's content and adds the comfort scarf to a household pet's look.
 */
#include "ui/pets/ModelLooks.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::ui {

app::PetLooks looksOf(const app::AppModel& model) {
    // The empty owner makes a pointer that is not null yet counts no references and deletes
    // nothing.
    return app::PetLooks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model.content()));
}

render::PetLook lookOf(const app::AppModel& model, const brain::Pet& pet) {
    const auto& engine = model.engine();
    const bool scarf = engine && engine->brain.household.comfortPetID == pet.id;
    return looksOf(model).look(pet, scarf);
}

} // namespace kobble::ui
