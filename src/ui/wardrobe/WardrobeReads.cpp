/*
 * Works out what the wardrobe shows from the values passed in: the household, a pet, the
 * catalogue, the ids that may be worn and the look as drawn now. `dressedPet` settles who is being
 * dressed, `tiles` pairs each choice of a tab with the look it would lead to, and `surprise` picks
 * random pieces. Nothing here changes the household or remembers anything between calls; the
 * caller turns the results into changes.
 */
#include "ui/wardrobe/WardrobeReads.hpp"

#include "app/life/Outfits.hpp"
#include "content/text/Localization.hpp"
#include "ui/home/cards/HomeText.hpp"

#include <algorithm>

namespace kobble::ui::wardrobe {

namespace {

constexpr std::string_view wardrobeKitPrefix = "kit:";

// A stray passes this test, so a caller that wants no strays must check for them itself, as
// `listedPets` does.
bool canBeDressed(const brain::Pet& pet) {
    return !pet.status.is<brain::PetStatus::InBox>() && !pet.status.is<brain::PetStatus::Visiting>();
}

bool wears(const std::vector<std::string>& list, std::string_view id) {
    return std::ranges::find(list, id) != list.end();
}

// The tile's slot text is the slot's enum id, which a tap hands on to name the slot to empty.
Tile noneTileOf(Slot slot, const render::PetLook& current) {
    const std::string id(core::enumId(slot));
    render::PetLook emptied = app::Outfits::without(current, id);
    // Marked when emptying the slot would not change how the pet is drawn.
    const bool on = emptied == current;
    return {Tile::Kind::none, "none", content::L("None"), std::move(emptied), on, id};
}

} // namespace

std::string title(WardrobeSlot slot) {
    switch (slot) {
    case WardrobeSlot::clothes: return content::L("Clothes");
    case WardrobeSlot::head: return content::L("Hats");
    case WardrobeSlot::face: return content::L("Glasses");
    case WardrobeSlot::neck: return content::L("Neck");
    case WardrobeSlot::jobs: return content::L("Jobs");
    }
    return {};
}

std::vector<Slot> cosmeticSlots(WardrobeSlot slot) {
    switch (slot) {
    case WardrobeSlot::clothes: return {Slot::body};
    case WardrobeSlot::head: return {Slot::head};
    case WardrobeSlot::face: return {Slot::face};
    case WardrobeSlot::neck: return {Slot::neck};
    case WardrobeSlot::jobs: return {Slot::body, Slot::head, Slot::face, Slot::neck};
    }
    return {};
}

std::optional<Slot> noneSlot(WardrobeSlot slot) {
    if (slot == WardrobeSlot::jobs) return std::nullopt;
    // `front` needs a non-empty list. Each clothing tab has one; a tab added to the enum needs its
    // case in `cosmeticSlots` before it comes here.
    return cosmeticSlots(slot).front();
}

std::vector<brain::Pet> listedPets(const brain::Household& household) {
    std::vector<brain::Pet> listed;
    for (const auto& pet : household.zida) {
        if (!pet.isStray && canBeDressed(pet)) listed.push_back(pet);
    }
    return listed;
}

std::optional<brain::Pet> dressedPet(const brain::Household& household, const std::optional<core::Uuid>& chosen) {
    if (chosen) {
        if (const brain::Pet* pet = household.pet(*chosen); pet && canBeDressed(*pet)) return *pet;
    }
    // Also reached when the chosen pet is known but can't be dressed: if it is visiting while
    // another is out and a third at home, the one out is taken, and the one at home only when
    // nobody is out.
    if (auto out = household.outZida(); !out.empty()) return out.front();
    for (const auto& pet : household.zida) {
        if (pet.status.is<brain::PetStatus::Home>()) return pet;
    }
    return std::nullopt;
}

std::string wearingLine(const brain::Pet& pet, const content::CosmeticCatalog& catalog) {
    std::vector<std::string> names;
    for (const auto& id : pet.outfit) {
        // Kit ids get a common name without a catalogue lookup, so "kit:a" and "kit:b" would each
        // add "match kit" to the line.
        if (id.starts_with(wardrobeKitPrefix)) {
            names.push_back(content::L("match kit"));
        } else if (const auto* cosmetic = catalog.cosmetic(id)) {
            names.push_back(content::L(cosmetic->name));
        }
    }
    if (names.empty()) return content::L("Wearing nothing in particular.");
    return content::L("Wearing: {items}", {{"items", listed(names)}});
}

std::vector<Tile> tiles(const brain::Pet& pet, WardrobeSlot slot, const content::CosmeticCatalog& catalog,
                        const std::set<std::string>& available, const render::PetLook& current) {
    std::vector<Tile> shown;
    if (slot == WardrobeSlot::jobs) {
        for (const auto& job : catalog.jobs()) {
            // A job with pieces missing from `available` still gets its tile and its look; it just
            // can't be marked as worn.
            const bool complete = std::ranges::all_of(job.pieces, [&](const auto& piece) { return available.contains(piece.id); });
            // With both pieces of a job worn but one no longer available, the mark stays off, and
            // a tap asks to put the job on.
            const bool worn = complete && std::ranges::all_of(job.pieces, [&](const auto& piece) {
                                  return wears(pet.outfit, piece.id);
                              });
            // The slot stays empty because a job can span several; its tap goes by the name.
            shown.push_back({Tile::Kind::job, job.name, content::L(job.name), app::Outfits::trying(current, job), worn, {}});
        }
        return shown;
    }
    // The dereference holds because the jobs tab, the one without a "None" slot, has returned
    // above.
    shown.push_back(noneTileOf(*noneSlot(slot), current));
    const auto slots = cosmeticSlots(slot);
    for (const auto& cosmetic : catalog.ordinary()) {
        // Unlike a job, a single piece the household may not wear gets no tile. Its mark comes
        // from the pet's outfit, while the "None" tile's comes from comparing looks.
        if (std::ranges::find(slots, cosmetic.slot) == slots.end() || !available.contains(cosmetic.id)) continue;
        shown.push_back({Tile::Kind::cosmetic, cosmetic.id, content::L(cosmetic.name), app::Outfits::trying(current, cosmetic),
                         wears(pet.outfit, cosmetic.id), std::string(core::enumId(cosmetic.slot))});
    }
    return shown;
}

Draws::~Draws() = default;

std::vector<Pick> surprise(const std::vector<content::CosmeticDefinition>& available, Draws& draws) {
    // The pointers lead into `available` and hold only during this call; the picks copy the ids
    // out.
    const auto ofSlot = [&](Slot slot) {
        std::vector<const content::CosmeticDefinition*> pieces;
        for (const auto& cosmetic : available) {
            if (!cosmetic.job && cosmetic.slot == slot) pieces.push_back(&cosmetic);
        }
        return pieces;
    };
    std::vector<Pick> picks;
    const auto pickOne = [&](Slot slot) {
        const auto pieces = ofSlot(slot);
        // Must come before the draw: with no pieces there is no index to ask for, and the
        // remainder below would divide by zero.
        if (pieces.empty()) return;
        // The remainder keeps the index in range whatever the draw returns: with 3 pieces, a draw
        // of 5 takes piece 2.
        picks.push_back({pieces[draws.index(pieces.size()) % pieces.size()]->id, std::string(core::enumId(slot))});
    };
    pickOne(Slot::body);
    // The coin is drawn before the slot's pieces are looked at, so three coins are used even when
    // a slot has nothing to offer.
    for (const Slot slot : {Slot::head, Slot::face, Slot::neck}) {
        if (draws.coin()) pickOne(slot);
    }
    return picks;
}

} // namespace kobble::ui::wardrobe
