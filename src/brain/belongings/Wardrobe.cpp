#include "brain/belongings/Wardrobe.hpp"

#include "brain/belongings/BelongingsCommon.hpp"
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <set>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kobble::brain::belongings {

namespace {

constexpr std::string_view kitPrefix = "kit:";

std::string lowered(std::string_view text) {
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string out;
    unicode.toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

bool dressesItself(const Pet& pet) {
    return pet.dressesThemselves.value_or(true);
}

// Takes every clothes item off and puts `item` on.
void wearClothes(const Brain& brain, std::vector<std::string>& outfit, const std::string& item) {
    std::erase_if(outfit, [&](const std::string& worn) { return isClothes(brain, worn); });
    outfit.push_back(item);
}

void takeOffSlot(const Brain& brain, std::vector<std::string>& outfit, Slot slot) {
    std::erase_if(outfit, [&](const std::string& worn) {
        const content::CosmeticDefinition* piece = brain.content->cosmetics.cosmetic(worn);
        return piece != nullptr && piece->slot == slot;
    });
}

} // namespace

std::vector<content::CosmeticDefinition> available(const Brain& brain, std::initializer_list<Slot> slots) {
    std::set<std::string> claimed;
    for (const std::string& item : brain.household.checkIn.claimedItems)
        claimed.insert(lowered(item));
    std::vector<content::CosmeticDefinition> pieces;
    for (const content::CosmeticDefinition& piece : brain.content->cosmetics.cosmetics) {
        if (std::ranges::find(slots, piece.slot) == slots.end()) continue;
        if (piece.tier == content::CosmeticDefinition::checkinTier && !claimed.contains(lowered(piece.name)))
            continue;
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<content::CosmeticDefinition> wardrobe(const Brain& brain) {
    return available(brain, {Slot::body});
}

bool isClothes(const Brain& brain, std::string_view item) {
    if (item.starts_with(kitPrefix)) return true;
    const content::CosmeticDefinition* piece = brain.content->cosmetics.cosmetic(item);
    return piece != nullptr && piece->slot == Slot::body;
}

std::optional<std::string> clothesOf(const Brain& brain, const Pet& pet) {
    const auto found =
        std::ranges::find_if(pet.outfit, [&](const std::string& item) { return isClothes(brain, item); });
    return found == pet.outfit.end() ? std::nullopt : std::optional{*found};
}

BrainEvents changeClothes(Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr || !dressesItself(*pet) || wardrobe(brain).empty()) return {};
    const bool dressed = pickClothes(brain, petID, false).has_value();
    return {BrainEvent::petStatusChanged(petID),
            BrainEvent::speak(petID, dressed ? "outfit.new" : "outfit.none")};
}

BrainEvents setOccasion(Brain& brain, const std::optional<std::string>& occasion) {
    if (occasion == brain.household.occasion) return {};
    brain.household.occasion = occasion;
    if (!occasion) return {};
    BrainEvents events;
    bool spoken = false;
    for (const Pet& pet : brain.household.outZida()) {
        if (!dressesItself(pet)) continue;
        if (detail::unitDraw(brain, "clothes") >= 0.75 || !dress(brain, pet.id, *occasion)) continue;
        events.push_back(BrainEvent::petStatusChanged(pet.id));
        if (!std::exchange(spoken, true)) events.push_back(BrainEvent::speak(pet.id, "dress." + *occasion));
    }
    return events;
}

BrainEvents matchDayKits(Brain& brain, const std::map<core::Uuid, std::string>& kits) {
    BrainEvents events;
    for (const auto& [petID, kit] : kits) {
        const auto index = brain.household.index(petID);
        if (!index) continue;
        Pet& pet = brain.household.zida[*index];
        // The first kit remembers what a pet that does not dress itself wore, for after the match.
        if (!dressesItself(pet) && !pet.outfitBeforeMatch) pet.outfitBeforeMatch = pet.outfit;
        wearClothes(brain, pet.outfit, kit);
        events.push_back(BrainEvent::petStatusChanged(petID));
    }
    return events;
}

void morningOutfits(Brain& brain) {
    std::vector<core::Uuid> dressing;
    for (const Pet& pet : brain.household.zida)
        if (dressesItself(pet) && !pet.status.isAway()) dressing.push_back(pet.id);
    for (const core::Uuid& pet : dressing)
        (void)pickClothes(brain, pet, true);
}

std::optional<std::string> dress(Brain& brain, const core::Uuid& petID, const std::string& occasion) {
    const auto index = brain.household.index(petID);
    if (!index) return std::nullopt;
    std::vector<content::CosmeticDefinition> bodies, others;
    for (content::CosmeticDefinition& piece :
         available(brain, {Slot::body, Slot::head, Slot::face, Slot::neck, Slot::hand})) {
        if (!piece.occasions || std::ranges::find(*piece.occasions, occasion) == piece.occasions->end())
            continue;
        (piece.slot == Slot::body ? bodies : others).push_back(std::move(piece));
    }
    if (bodies.empty() && others.empty()) return std::nullopt;

    std::optional<content::CosmeticDefinition> main;
    std::vector<content::CosmeticDefinition> extras;
    brain.roll("clothes", [&](core::PCG32& generator) {
        main = generator.pick(bodies);
        for (std::size_t i = 0; i + 2 <= others.size(); ++i)
            std::swap(others[i], others[i + detail::boundedDraw(generator, others.size() - i)]);
        for (const content::CosmeticDefinition& piece : others) {
            if (extras.size() == 2) break;
            if (extras.size() == 1 && extras.front().slot == piece.slot) continue;
            if (generator.unit() < 0.7) extras.push_back(piece);
        }
    });
    if (!main && extras.empty()) return std::nullopt;

    std::vector<std::string>& outfit = brain.household.zida[*index].outfit;
    if (main) wearClothes(brain, outfit, main->id);
    for (const content::CosmeticDefinition& extra : extras) {
        takeOffSlot(brain, outfit, extra.slot);
        outfit.push_back(extra.id);
    }
    return main ? main->id : extras.front().id;
}

} // namespace kobble::brain::belongings
