/*
 * Works out a pet's room from two settings, its own choice first and the household's when it has
 * none, and matches it against the screens the stage reports. The choices are read afresh from the
 * settings on every call, so nothing here has to be kept in step with them.
 */
#include "app/model/HomeDisplays.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/pets/Pet.hpp"
#include "content/text/Localization.hpp"
#include "scene/views/menus/PetMenuItem.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

HomeDisplays::HomeDisplays(const Doors& doors, const Service<StageGlue>& stage)
    : household_(doors.household), changes_(doors.changes), hooks_(doors.stage), stage_(stage) {}

std::vector<DisplayChoice> HomeDisplays::connectedDisplays() const {
    return DisplayChoice::list(stage_->screens());
}

std::optional<std::string> HomeDisplays::homeChoice(const core::Uuid& pet) const {
    const auto& homes = household_.settings().petHomeDisplays;
    const auto found = homes.find(pet.text());
    if (found == homes.end()) return std::nullopt;
    return found->second;
}

void HomeDisplays::setHomeChoice(std::optional<std::string> display, const core::Uuid& pet) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // The settings are replaced as a whole, so the edit starts from a copy of the present ones and
    // leaves the other pets' entries as they are.
    AppSettings next = household_.settings();
    if (display) {
        next.petHomeDisplays.insert_or_assign(pet.text(), *std::move(display));
    } else {
        next.petHomeDisplays.erase(pet.text());
    }
    changes_.setSettings(std::move(next));
}

std::optional<std::string> HomeDisplays::roomName(const core::Uuid& pet) const {
    // The household's choice is looked up only when the pet has none. A pet set to everywhere
    // therefore has no room name, even if the household names a screen.
    const auto choice = homeChoice(pet).or_else([&] { return household_.settings().homeDisplay; });
    if (!choice || *choice == stage::StageController::everywhere) return std::nullopt;
    const auto displays = connectedDisplays();
    const auto found = std::ranges::find(displays, *choice, &DisplayChoice::id);
    if (found == displays.end()) return std::nullopt;
    return found->name;
}

std::vector<scene::PetMenuItem> HomeDisplays::roomMenuItems(const brain::Pet& pet) {
    const AppSettings& settings = household_.settings();
    if (stage_->screens().size() < 2 || settings.onlyMainDisplay) return {};
    const auto current = hooks_.controls().displayUUID(pet.id);
    if (!current) return {};
    const auto home = homeChoice(pet.id).or_else([&] { return settings.homeDisplay; });
    // A pet with no choice at any level has an empty home, which differs from the current screen,
    // so the row is offered.
    if (home == current) return {};
    // The row may be chosen long after this returns, so it holds copies of the screen and the
    // pet's id, and a weak token to check before it touches this object.
    auto choose = [this, alive = std::weak_ptr(alive_), display = *current, id = pet.id] {
        if (!alive.expired()) setHomeChoice(display, id);
    };
    return {scene::PetMenuItem("room", content::L("Make this screen {name}'s room", {{"name", pet.name}}),
                               "rectangle.on.rectangle", scene::PetMenuItem::Tone::normal,
                               std::move(choose))};
}

} // namespace kobble::app
