#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "content/catalogs/wardrobe/CosmeticDefinition.hpp"
#include "core/Uuid.hpp"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the pets wear: morning outfits, changes of clothes, occasions and match-day kits.
namespace kobble::brain::belongings {

using Slot = content::CosmeticDefinition::Slot;

// The catalog's cosmetics of these slots that the household can wear, in catalog order; a
// check-in piece only once it was claimed.
std::vector<content::CosmeticDefinition> available(const Brain& brain, std::initializer_list<Slot> slots);
// The clothes the household can wear.
std::vector<content::CosmeticDefinition> wardrobe(const Brain& brain);
// A kit, or a cosmetic worn on the body.
bool isClothes(const Brain& brain, std::string_view item);
std::optional<std::string> clothesOf(const Brain& brain, const Pet& pet);
// Puts new clothes on the pet (maybe none when `allowNone`); what it put on.
std::optional<std::string> pickClothes(Brain& brain, const core::Uuid& pet, bool allowNone);
// Dresses the pet for the occasion; the main piece put on, else the first other piece.
std::optional<std::string> dress(Brain& brain, const core::Uuid& pet, const std::string& occasion);

BrainEvents changeClothes(Brain& brain, const core::Uuid& pet);
BrainEvents setOccasion(Brain& brain, const std::optional<std::string>& occasion);
BrainEvents matchDayKits(Brain& brain, const std::map<core::Uuid, std::string>& kits);
// The day tick's last outfit work.
void morningOutfits(Brain& brain);

} // namespace kobble::brain::belongings
