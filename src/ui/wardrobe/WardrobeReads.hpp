#pragma once

#include "brain/household/Household.hpp"
#include "brain/pets/Pet.hpp"
#include "content/catalogs/wardrobe/CosmeticCatalog.hpp"
#include "core/Uuid.hpp"
#include "core/codec/EnumIds.hpp"
#include "render/look/PetLook.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::ui {

// The wardrobe's tabs. Each stands for the cosmetic slots it shows; the jobs tab shows whole job
// outfits and has no "None" tile. Hand, decor and treat pieces come only as parts of a job.
enum class WardrobeSlot { clothes, head, face, neck, jobs };

namespace wardrobe {

using Slot = content::CosmeticDefinition::Slot;

std::string title(WardrobeSlot slot);
std::vector<Slot> cosmeticSlots(WardrobeSlot slot);
// The slot the tab's "None" tile empties; none for the jobs tab.
std::optional<Slot> noneSlot(WardrobeSlot slot);

// The pets the column lists, in household order: no strays, nobody in the box or visiting.
std::vector<brain::Pet> listedPets(const brain::Household& household);
// The pet being dressed: the chosen one while it can be dressed (a stray too), else the first pet
// out, else the first at home. The choice is kept, so a pet back home is dressed again.
std::optional<brain::Pet> dressedPet(const brain::Household& household, const std::optional<core::Uuid>& chosen);

// "Wearing: a beanie and match kit", or "Wearing nothing in particular." when the outfit names
// nothing the catalogue knows.
std::string wearingLine(const brain::Pet& pet, const content::CosmeticCatalog& catalog);

// What one tile shows and does.
struct Tile {
    enum class Kind { none, cosmetic, job };
    Kind kind = Kind::cosmetic;
    std::string id; // the cosmetic id, the job name, or "none"
    std::string name;
    render::PetLook look;
    bool on = false;
    // Kind::none and Kind::cosmetic: the slot the tap changes.
    std::string slot;
    bool operator==(const Tile&) const = default;
};

// The tiles of a tab: a clothing tab's "None" tile and the household's pieces of its slots in
// catalogue order; the jobs tab's job outfits. `available` is what the household may wear, and
// each tile's look is the pet's `current` one with its slot emptied or its piece or job on.
std::vector<Tile> tiles(const brain::Pet& pet, WardrobeSlot slot, const content::CosmeticCatalog& catalog,
                        const std::set<std::string>& available, const render::PetLook& current);

// One change "Surprise me" makes.
struct Pick {
    std::string cosmetic;
    std::string slot;
    bool operator==(const Pick&) const = default;
};
// The random draws "Surprise me" makes.
class Draws {
public:
    virtual ~Draws();
    // An index below `count`.
    virtual std::size_t index(std::size_t count) = 0;
    // A fair coin.
    virtual bool coin() = 0;
};
// A body piece always when there is one, then head, face and neck each on a fair coin; pieces of
// jobs are never picked.
std::vector<Pick> surprise(const std::vector<content::CosmeticDefinition>& available, Draws& draws);

} // namespace wardrobe
} // namespace kobble::ui

template <>
struct kobble::core::EnumIds<kobble::ui::WardrobeSlot> {
    static constexpr std::array<std::string_view, 5> ids{"clothes", "head", "face", "neck", "jobs"};
};
