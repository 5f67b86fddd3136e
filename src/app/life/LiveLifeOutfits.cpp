/*
 * Edits what a pet wears. The public setters each supply a small function from old outfit to new,
 * and changeOutfit runs it inside a household change, so the edit works on the outfit as it is at
 * that moment.
 */
#include "app/life/LiveLife.hpp"
#include "app/life/Outfits.hpp"

#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

void LiveLife::changeOutfit(
    const core::Uuid& petID,
    std::function<std::vector<std::string>(const brain::Brain&, std::vector<std::string>)> edit) {
    changes_.perform(
        [petID, edit = std::move(edit)](episodes::HouseholdEngine& engine) -> episodes::EngineEvents {
            brain::Brain& brain = engine.brain;
            const auto index = brain.household.index(petID);
            // An unknown pet yields no events and changes nothing.
            if (!index) return {};
            brain::Pet& pet = brain.household.zida[*index];
            // The old list is moved into edit, so whatever edit returns becomes the complete
            // outfit; a function that returned just its additions would lose the rest.
            pet.outfit = edit(brain, std::move(pet.outfit));
            // Any edit made here, clearing included, ends the pet's own choice of clothes.
            pet.dressesThemselves = false;
            episodes::EngineEvents events;
            episodes::appendBrainEvents(events, {brain::event::PetStatusChanged{petID}});
            return events;
        },
        {});
}

void LiveLife::setOutfit(const core::Uuid& pet, const std::optional<std::string>& cosmetic, std::string_view slot) {
    // The slot is copied into a string because a view could dangle by the time the edit runs.
    changeOutfit(pet, [cosmetic, slot = std::string(slot)](const brain::Brain& brain, std::vector<std::string> outfit) {
        return Outfits::withSlot(std::move(outfit), brain.content->cosmetics, cosmetic, slot);
    });
}

void LiveLife::clearOutfit(const core::Uuid& pet) {
    changeOutfit(pet, [](const brain::Brain&, const std::vector<std::string>&) { return std::vector<std::string>{}; });
}

void LiveLife::setJobOutfit(const core::Uuid& pet, const content::JobOutfit& job, bool on) {
    // What may be worn is fixed now, as the wardrobe showed it.
    auto allowed = Outfits::availableIds(household_.brain());
    changeOutfit(pet, [job, on, allowed = std::move(allowed)](const brain::Brain& brain, std::vector<std::string> outfit) {
        return Outfits::withJob(std::move(outfit), brain.content->cosmetics, job, on, allowed);
    });
}

} // namespace kobble::app
