/*
 * Builds the look of a pet described by another household, using only ids that the local content
 * bundle can resolve. The kind is settled first because the coat check depends on it, and the
 * checked coat then goes through PetLooks to become a fur. That PetLooks borrows the bundle
 * through a shared pointer that owns nothing, so it must stay inside the call.
 */
#include "app/glue/cast/NearbyLook.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "app/services/household/LanMode.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

std::string coatOf(const SenderPet& pet, core::Kind kind, const content::ContentBundle& content) {
    const auto* definition = content.species.kind(core::enumId(kind));
    if (!definition || definition->coats.empty()) return {};
    const auto& coats = definition->coats;
    // The match is made within one kind only: a coat that exists for cats but arrives on a dog
    // becomes the dog's first coat.
    const bool known = std::ranges::any_of(coats, [&](const auto& coat) { return coat.id == pet.coat; });
    return known ? pet.coat : coats.front().id;
}

} // namespace

render::PetLook nearbyLook(const SenderPet& pet, const content::ContentBundle& content) {
    const core::Kind kind = core::enumFromId<core::Kind>(pet.kind).value_or(core::Kind::cat);
    // The catalog is only lent for this call.
    const PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &content));
    render::PetLook look{.kind = kind, .fur = looks.fur(coatOf(pet, kind, content), kind)};
    for (const auto& item : pet.outfit) {
        const auto* cosmetic = content.cosmetics.cosmetic(item);
        if (!cosmetic) continue;
        look.outfit.push_back({.shape = cosmetic->shape, .color = cosmetic->color,
                               .slot = std::string(core::enumId(cosmetic->slot))});
    }
    return look;
}

} // namespace kobble::app
