/*
 * Works out which display a pet calls home, and offers the one it is on as a new home. A pet's own
 * choice is looked up first, and the general home display from the settings stands in when it has
 * none. Choices are stored by the text of the pet's id and changed through setSettings.
 */
#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"
#include "scene/views/menus/PetMenuItem.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageControls.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

std::vector<DisplayChoice> AppModel::connectedDisplays() const {
    return DisplayChoice::list(services_.stage->screens());
}

// Nothing here means only that the pet has no choice of its own; callers add the general home
// display themselves.
std::optional<std::string> AppModel::homeChoice(const core::Uuid& pet) const {
    const auto found = settings_.petHomeDisplays.find(pet.text());
    if (found == settings_.petHomeDisplays.end()) return std::nullopt;
    return found->second;
}

void AppModel::setHomeChoice(std::optional<std::string> display, const core::Uuid& pet) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // A copy is changed, not settings_ itself: setSettings compares the old settings with the new
    // ones to find what must react.
    AppSettings next = settings_;
    if (display) {
        next.petHomeDisplays.insert_or_assign(pet.text(), *std::move(display));
    } else {
        next.petHomeDisplays.erase(pet.text());
    }
    setSettings(std::move(next));
}

// Gives no name when there is no home, when the home is everywhere, or when the chosen display is
// not connected now.
std::optional<std::string> AppModel::roomName(const core::Uuid& pet) const {
    const auto choice = homeChoice(pet).or_else([&] { return settings_.homeDisplay; });
    if (!choice || *choice == stage::StageController::everywhere) return std::nullopt;
    const auto displays = connectedDisplays();
    const auto found = std::ranges::find(displays, *choice, &DisplayChoice::id);
    if (found == displays.end()) return std::nullopt;
    return found->name;
}

std::vector<scene::PetMenuItem> AppModel::roomMenuItems(const brain::Pet& pet) {
    if (services_.stage->screens().size() < 2 || settings_.onlyMainDisplay) return {};
    const auto current = services_.stageHooks->controls().displayUUID(pet.id);
    if (!current) return {};
    const auto home = homeChoice(pet.id).or_else([&] { return settings_.homeDisplay; });
    // With the general home on A and no own choice, a pet on A gets no item, while on B it does.
    if (home == current) return {};
    // Display and id are copied, so choosing the item sets the display found when the menu was
    // built, even if the pet has moved since.
    auto choose = guarded([this, display = *current, id = pet.id] { setHomeChoice(display, id); });
    return {scene::PetMenuItem("room", content::L("Make this screen {name}'s room", {{"name", pet.name}}),
                               "rectangle.on.rectangle", scene::PetMenuItem::Tone::normal, std::move(choose))};
}

} // namespace kobble::app
