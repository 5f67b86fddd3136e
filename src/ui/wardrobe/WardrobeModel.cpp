/*
 * Turns the household into the lists and maps the wardrobe's QML shows, and the user's taps into
 * requests for change. Calls about a pet take the view's choice as text and resolve it anew
 * through `pet`, so reads and actions agree on whom they mean. `tilesOf` builds a tab's tiles
 * alike for the list, the portraits and a tap. The actions alter nothing here: they leave through
 * the outfit changes, the household changes or the window door, and a later `refresh` tells QML to
 * read again.
 */
#include "ui/wardrobe/WardrobeModel.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/life/Outfits.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "render/theme/Theme.hpp"

namespace kobble::ui {

namespace {

QString wardrobeText(const std::string& text) { return QString::fromStdString(text); }

// Empty text gives no choice, which leaves `dressedPet` to settle on a pet itself.
std::optional<core::Uuid> chosenPetId(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return core::Uuid::parse(text);
}

std::optional<WardrobeSlot> wardrobeTab(std::string_view text) { return core::enumFromId<WardrobeSlot>(text); }

// The pale colour a pet's portrait stands on, in light and dark alike: a dark coat stays seen.
QString tintOf(const brain::Pet& pet) {
    return wardrobeText(render::Theme::tint(pet.templateID, core::enumId(pet.kind)).hex());
}

} // namespace

WardrobeModel::WardrobeModel(const app::Doors& doors, OutfitChanges& outfits, wardrobe::Draws& draws,
                             QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), windows_(doors.windows),
      outfits_(outfits), draws_(draws) {}

// The shared_ptr is made with an empty owner, so it counts no references and frees nothing when
// `looks` goes.
render::PetLook WardrobeModel::lookOf(const brain::Pet& pet) const {
    // The household's content outlives the window; the catalog is only lent.
    const app::PetLooks looks(
        std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &household_.content()));
    return looks.look(pet, false);
}

void WardrobeModel::refresh() {
    // Raised before the signal, so a binding that reads `revision` on `changed` finds a new
    // number.
    ++revision_;
    Q_EMIT changed();
}

QString WardrobeModel::text(const QString& english) const { return wardrobeText(content::L(english.toStdString())); }

QVariantList WardrobeModel::tabs() const {
    QVariantList list;
    for (const auto id : core::EnumIds<WardrobeSlot>::ids) {
        // The id comes from the enum's own table, so the lookup is dereferenced without a test.
        const auto slot = *core::enumFromId<WardrobeSlot>(id);
        list.append(QVariantMap{{"value", wardrobeText(std::string(id))}, {"label", wardrobeText(wardrobe::title(slot))}});
    }
    return list;
}

// The caller gets its own copy of the pet, so a tap can go on using it while it asks for changes.
std::optional<brain::Pet> WardrobeModel::pet(std::string_view chosen) const {
    return wardrobe::dressedPet(household_.brain().household, chosenPetId(chosen));
}

// Marks the pet `dressed` would show, not the id passed in: with no choice made, the fallback pet
// is the selected one. A chosen stray can be dressed but has no row, and then no row is selected.
QVariantList WardrobeModel::pets(const QString& chosen) const {
    QVariantList list;
    const auto dressed = pet(chosen.toStdString());
    for (const auto& listed : wardrobe::listedPets(household_.brain().household)) {
        list.append(QVariantMap{{"id", wardrobeText(listed.id.text())},
                                {"name", wardrobeText(listed.name)},
                                {"mood", wardrobeText(std::string(core::enumId(listed.mood)))},
                                {"selected", dressed && dressed->id == listed.id},
                                {"tint", tintOf(listed)}});
    }
    return list;
}

// `picksOwn` counts as on while the pet carries no value for it. `canClear` looks at the outfit's
// ids alone, so a piece the catalogue can't name may still be taken off.
QVariantMap WardrobeModel::dressed(const QString& chosen) const {
    const auto dressed = pet(chosen.toStdString());
    if (!dressed) return {};
    const brain::Brain& brain = household_.brain();
    return {{"id", wardrobeText(dressed->id.text())},
            {"name", wardrobeText(dressed->name)},
            {"wearing", wardrobeText(wardrobe::wearingLine(*dressed, brain.content->cosmetics))},
            {"picksOwn", dressed->dressesThemselves.value_or(true)},
            {"canClear", !dressed->outfit.empty()},
            {"inOutfit", wardrobeText(content::L("{name} in their outfit", {{"name", dressed->name}}))},
            {"tint", tintOf(*dressed)}};
}

// Text that names no tab gives no tiles instead of falling back to some tab.
std::vector<wardrobe::Tile> WardrobeModel::tilesOf(const brain::Pet& pet, std::string_view slot) const {
    const auto tab = wardrobeTab(slot);
    if (!tab) return {};
    const brain::Brain& brain = household_.brain();
    return wardrobe::tiles(pet, *tab, brain.content->cosmetics, app::Outfits::availableIds(brain), lookOf(pet));
}

QVariantList WardrobeModel::tiles(const QString& chosen, const QString& slot) const {
    QVariantList list;
    const auto dressed = pet(chosen.toStdString());
    if (!dressed) return list;
    for (const auto& tile : tilesOf(*dressed, slot.toStdString())) {
        // The "None" tile offers to take off whether or not it is marked; other tiles do so only
        // while they are on.
        const bool takesOff = tile.on || tile.kind == wardrobe::Tile::Kind::none;
        // The view is told of two kinds: the "None" tile passes as a "piece" and is told apart by
        // its id.
        list.append(QVariantMap{{"id", wardrobeText(tile.id)},
                                {"kind", tile.kind == wardrobe::Tile::Kind::job ? "job" : "piece"},
                                {"name", wardrobeText(tile.name)},
                                {"on", tile.on},
                                {"help", wardrobeText(content::L(takesOff ? "Take it off" : "Put it on"))}});
    }
    return list;
}

std::optional<render::PetLook> WardrobeModel::look(std::string_view chosen, std::string_view slot,
                                                   std::string_view tile) const {
    const auto dressed = pet(chosen);
    if (!dressed) return std::nullopt;
    // The empty slot is what asks for the pet as it is; `tile` is not looked at then.
    if (slot.empty()) return lookOf(*dressed);
    // Each lookup builds the whole tab, so a portrait gets the same look as the tile in the list.
    for (const auto& shown : tilesOf(*dressed, slot)) {
        if (shown.id == tile) return shown.look;
    }
    return std::nullopt;
}

// Looks the tile up in newly built tiles, so an id that has left the tab since it was drawn does
// nothing. The change asked for is the opposite of the tile's current mark: a piece that is on has
// its slot emptied, one that is off is put on by its id.
void WardrobeModel::tap(const QString& chosen, const QString& slot, const QString& tile) {
    const auto dressed = pet(chosen.toStdString());
    if (!dressed) return;
    const std::string id = tile.toStdString();
    for (const auto& shown : tilesOf(*dressed, slot.toStdString())) {
        if (shown.id != id) continue;
        switch (shown.kind) {
        case wardrobe::Tile::Kind::none: return outfits_.setOutfit(dressed->id, std::nullopt, shown.slot);
        case wardrobe::Tile::Kind::cosmetic:
            return outfits_.setOutfit(dressed->id, shown.on ? std::nullopt : std::optional<std::string>(shown.id),
                                      shown.slot);
        // A job tile carries just the job's name as its id, while the change needs the whole
        // outfit, so the catalogue is searched again. The first job of that name is taken.
        case wardrobe::Tile::Kind::job:
            for (const auto& job : household_.brain().content->cosmetics.jobs()) {
                if (job.name == shown.id) return outfits_.setJobOutfit(dressed->id, job, !shown.on);
            }
            return;
        }
    }
}

void WardrobeModel::surprise(const QString& chosen) {
    const auto dressed = pet(chosen.toStdString());
    if (!dressed) return;
    // Each pick is a separate change to one slot; no change is asked for a slot without a pick.
    for (const auto& pick : wardrobe::surprise(app::Outfits::available(household_.brain()), draws_)) {
        outfits_.setOutfit(dressed->id, pick.cosmetic, pick.slot);
    }
}

void WardrobeModel::takeAllOff(const QString& chosen) {
    if (const auto dressed = pet(chosen.toStdString())) outfits_.clearOutfit(dressed->id);
}

// Goes to the brain as an input, not through `outfits_`; the view sees the new value when
// `dressed` reads it back from the household.
void WardrobeModel::setPicksOwn(const QString& chosen, bool on) {
    if (const auto dressed = pet(chosen.toStdString()))
        changes_.act(brain::BrainInput{brain::input::DressesThemselves{dressed->id, on}});
}

void WardrobeModel::openProfile(const QString& chosen) {
    if (const auto dressed = pet(chosen.toStdString())) windows_.open(app::windows::Profile{dressed->id});
}

} // namespace kobble::ui

#include "moc_WardrobeModel.cpp"
