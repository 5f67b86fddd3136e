/*
 * Builds the menu for a pet clicked on the stage. stagePetMenu first settles whose id it is: a
 * visitor or stray gets its menu from the friends service, a household pet one joined from rows
 * made here and rows of other services. A row made here carries an action that runs only when the
 * user picks it. It therefore keeps at most the pet's id and goes through the doors at that
 * moment, holding nothing that was looked up while the menu was built.
 */
#include "app/glue/play/StagePlay.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "app/held/HeldItems.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageProjects.hpp"

namespace kobble::app {

namespace {

// Moves the items even when `rows` is a named list, since Rows&& binds to that too. Pass only a
// list whose items are not read afterwards.
template <class Rows>
void append(std::vector<scene::PetMenuItem>& to, Rows&& rows) {
    for (auto& row : rows) to.push_back(std::move(row));
}

} // namespace

scene::PetMenuItem StagePlay::row(std::string id, std::string title, std::string symbol,
                                  scene::PetMenuItem::Tone tone, std::function<void(StagePlay&)> run) {
    // A menu may still be open when this object goes. The weak pointer to alive_ is tried before
    // `this` is used, so a row picked too late does nothing.
    return scene::PetMenuItem(std::move(id), std::move(title), std::move(symbol), tone,
                              [alive = std::weak_ptr<int>(alive_), this, run = std::move(run)] {
                                  if (alive.lock()) run(*this);
                              });
}

std::optional<scene::PetMenu> StagePlay::stagePetMenu(const core::Uuid& id) {
    auto& friends = *services_.friends;
    // Visitors and strays are looked for before the household. An id that none of the three knows
    // gives no menu.
    if (const auto visitor = cast_.visitorGuest(id)) return friends.guestMenu(visitor->id, visitor->visit);
    if (const auto stray = cast_.strayGuest(); stray && stray->id == id) return friends.strayMenu(stray->id, stray->stray);
    const auto* pet = household().pet(id);
    if (!pet || pet->status.isAway()) return std::nullopt; // in the box or at a friend's
    std::vector<scene::PetMenuItem> hands = services_.heldItems->heldMenuItems(id);
    append(hands, services_.helpersGlue->awakeMenuItems(id));
    std::vector<scene::PetMenuItem> housekeeping = housekeepingMenuItems(id);
    append(housekeeping, services_.life->farewellMenuItems(id));
    // The sections appear in this order. `hands` and `housekeeping` are moved from here, so
    // nothing may read them after this.
    return scene::PetMenu(pet->name, {coreMenuItems(*pet), std::move(hands), services_.life->comfortMenuItems(*pet),
                                      std::move(housekeeping)});
}

std::vector<scene::PetMenuItem> StagePlay::coreMenuItems(const brain::Pet& pet) {
    using Tone = scene::PetMenuItem::Tone;
    // A copy for the actions below: `pet` is only a reference and may be gone by the time a row is
    // picked.
    const core::Uuid id = pet.id;
    std::vector<scene::PetMenuItem> rows;
    // Shown only while the brain holds a time out for this pet, and then as the first row. The
    // pointer serves the label alone; the action carries the id.
    if (const auto* timeOut = doors_.household.brain().timeOut(id))
        rows.push_back(row("letout", Cases::letOutLabel(*timeOut, pet.name), "figure.walk", Tone::normal,
                           [id](StagePlay& play) { play.doors_.changes.act(brain::BrainInput{brain::input::LetOut{id}}); }));
    rows.push_back(row("pet", content::L("Pet {name}", {{"name", pet.name}}), "heart", Tone::normal,
                       [id](StagePlay& play) { play.doors_.changes.act(brain::BrainInput{brain::input::Pet{id}}); }));
    rows.push_back(row("treat", content::L("Give a treat"), "fork.knife", Tone::normal,
                       [id](StagePlay& play) { play.doors_.changes.act(brain::BrainInput{brain::input::Treat{id}}); }));
    rows.push_back(row("outfit", content::L("Change outfit…"), "tshirt", Tone::normal,
                       [id](StagePlay& play) { play.doors_.windows.open(windows::Wardrobe{id}); }));
    rows.push_back(row("profile", content::L("Profile"), "person.crop.circle", Tone::normal,
                       [id](StagePlay& play) { play.doors_.windows.open(windows::Profile{id}); }));
    append(rows, rooms_.of(pet));
    if (doors_.household.settings().petPhones)
        rows.push_back(row("phone", content::L("See {name}'s phone", {{"name", pet.name}}), "iphone", Tone::normal,
                           [id](StagePlay& play) { play.doors_.windows.open(windows::Phones{id}); }));
    return rows;
}

std::vector<scene::PetMenuItem> StagePlay::housekeepingMenuItems(const core::Uuid& id) {
    using Tone = scene::PetMenuItem::Tone;
    std::vector<scene::PetMenuItem> rows;
    rows.push_back(row("home", content::L("Send home for an hour"), "house", Tone::quiet,
                       [id](StagePlay& play) { play.cast_.sendHomeForAWhile(id, sendHomeSeconds, true); }));
    // Tested when the menu is built, not when the row is picked. The action clears the projects of
    // all pets, whoever was clicked, and so captures no id.
    if (!hooks_.projects().projectSurfaces().empty())
        rows.push_back(row("packaway", content::L("Pack away what they built"), "shippingbox", Tone::quiet,
                           [](StagePlay& play) { play.hooks_.projects().clearAllProjects(); }));
    return rows;
}

} // namespace kobble::app
