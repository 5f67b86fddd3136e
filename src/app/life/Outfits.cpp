/*
 * Edits outfits as lists of item ids and builds preview looks as lists of drawn pieces. Both
 * follow the same pattern: empty the slots concerned, then append the new pieces. The functions
 * take the outfit or look by value and return the changed one, so nothing is stored here and the
 * caller decides what to do with the result.
 */
#include "app/life/Outfits.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "brain/belongings/Wardrobe.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

using Slot = content::CosmeticDefinition::Slot;

bool isKit(std::string_view item) { return item.starts_with(Outfits::kitPrefix); }

std::optional<std::string_view> slotOf(const content::CosmeticCatalog& catalog, std::string_view item) {
    if (const auto* cosmetic = catalog.cosmetic(item)) return core::enumId(cosmetic->slot);
    return std::nullopt;
}

void eraseSlotItems(std::vector<std::string>& outfit, const content::CosmeticCatalog& catalog,
                    const std::set<std::string_view>& slots) {
    const bool body = slots.contains(core::enumId(Slot::body));
    std::erase_if(outfit, [&](const std::string& item) {
        // Kits are settled before the catalogue is asked. With only the head slot to clear, a
        // "kit:" item stays; with body among the slots, it goes.
        if (isKit(item)) return body;
        const auto slot = slotOf(catalog, item);
        return slot && slots.contains(*slot);
    });
}

std::set<std::string_view> slotsOf(const content::JobOutfit& job) {
    std::set<std::string_view> slots;
    for (const auto& piece : job.pieces) slots.insert(core::enumId(piece.slot));
    return slots;
}

} // namespace

std::vector<std::string> Outfits::withSlot(std::vector<std::string> outfit, const content::CosmeticCatalog& catalog,
                                           const std::optional<std::string>& cosmetic, std::string_view slot) {
    eraseSlotItems(outfit, catalog, {slot});
    // Without a cosmetic the call just empties the slot, which is how a piece is taken off.
    if (cosmetic) outfit.push_back(*cosmetic);
    return outfit;
}

std::vector<std::string> Outfits::withJob(std::vector<std::string> outfit, const content::CosmeticCatalog& catalog,
                                          const content::JobOutfit& job, bool on,
                                          const std::set<std::string>& allowed) {
    if (!on) {
        const auto ids = job.ids();
        // Matches exact ids, not slots, so a hat the user put on in place of the job's own stays
        // when the job is taken off.
        std::erase_if(outfit, [&](const std::string& item) { return std::ranges::find(ids, item) != ids.end(); });
        return outfit;
    }
    // The slots of every piece are emptied, also those of pieces that are not allowed. For a job
    // with a hat and a tool where only the hat is allowed, the old hand item goes and the hand
    // stays empty.
    eraseSlotItems(outfit, catalog, slotsOf(job));
    for (const auto& piece : job.pieces)
        if (allowed.contains(piece.id)) outfit.push_back(piece.id);
    return outfit;
}

std::vector<content::CosmeticDefinition> Outfits::available(const brain::Brain& brain) {
    // Only cosmetics of the slots listed here are offered, and availableIds inherits the same
    // limit.
    return brain::belongings::available(
        brain, {Slot::head, Slot::face, Slot::neck, Slot::hand, Slot::decor, Slot::treat, Slot::body});
}

std::set<std::string> Outfits::availableIds(const brain::Brain& brain) {
    std::set<std::string> ids;
    for (const auto& cosmetic : available(brain)) ids.insert(cosmetic.id);
    return ids;
}

render::PetLook Outfits::without(render::PetLook look, std::string_view slot) {
    std::erase_if(look.outfit, [&](const render::OutfitPiece& piece) { return piece.slot == slot; });
    return look;
}

render::PetLook Outfits::trying(render::PetLook look, const content::CosmeticDefinition& cosmetic) {
    // Emptying the slot first means the tried piece replaces what was worn there instead of being
    // drawn together with it.
    look = without(std::move(look), core::enumId(cosmetic.slot));
    look.outfit.push_back(PetLooks::pieceOf(cosmetic));
    return look;
}

render::PetLook Outfits::trying(render::PetLook look, const content::JobOutfit& job) {
    const auto slots = slotsOf(job);
    // The slots are cleared once, before any piece is added. Calling the single-piece version for
    // each would let a later piece push out an earlier one of the same job when two share a slot.
    std::erase_if(look.outfit, [&](const render::OutfitPiece& piece) { return slots.contains(piece.slot); });
    for (const auto& piece : job.pieces) look.outfit.push_back(PetLooks::pieceOf(piece));
    return look;
}

} // namespace kobble::app
