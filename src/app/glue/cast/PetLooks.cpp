/*
 * Turns catalog entries into drawable furs, outfit pieces and whole looks. The two look overloads
 * and visitorLook share fur() for the coat but differ in the outfit: look() passes each item
 * through piece(), which can refuse it, while visitorLook reads the cosmetics directly. Items that
 * resolve to nothing are dropped without an error, so a look can hold fewer pieces than the outfit
 * has ids.
 */
#include "app/glue/cast/PetLooks.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "render/accessories/ComfortArt.hpp"
#include "render/rig/Fur.hpp"

namespace kobble::app {

namespace {

constexpr std::string_view strayPrefix = "stray.";
constexpr std::string_view kitPrefix = "kit:";
constexpr double defaultWalkSpeed = 55;

// Splits at colons and drops empty parts, so "a::b" gives two parts, not three. A missing colon
// makes find return npos, which min turns into the end of the text; start then moves past the size
// and ends the loop.
std::vector<std::string> colonParts(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(':', start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Having no custom paths stays distinct from having an empty list of them: the first gives
// nullopt, the second an empty vector.
std::optional<std::vector<render::OutfitPath>> outfitPaths(const content::CosmeticDefinition& cosmetic) {
    if (!cosmetic.paths) return std::nullopt;
    std::vector<render::OutfitPath> paths;
    paths.reserve(cosmetic.paths->size());
    for (const auto& path : *cosmetic.paths)
        paths.push_back({.d = path.d, .fill = path.fill, .outline = path.outline.value_or(true)});
    return paths;
}

} // namespace

// Tries the stray's own fur, then the species catalog, then the kind's default, then fallbackFur.
// A "stray." coat whose id matches no stray isn't an error; the whole id, prefix included, goes on
// to the species lookup.
std::string PetLooks::fur(std::string_view coat, core::Kind kind) const {
    if (coat.starts_with(strayPrefix)) {
        for (const auto& stray : content_->strays.strays)
            if (coat.substr(strayPrefix.size()) == stray.id) return stray.fur;
    }
    if (const auto found = content_->species.coat(coat)) return found->fur;
    const std::string_view byKind = render::Fur::defaults(kind);
    return std::string(byKind.empty() ? fallbackFur : byKind);
}

std::optional<render::OutfitPiece> PetLooks::piece(std::string_view item) const {
    if (item.starts_with(kitPrefix)) {
        // "kit:<main>:<second>[:<pattern>]"
        const auto parts = colonParts(item);
        if (parts.size() < 3) return std::nullopt;
        // The prefix itself is parts[0], so the main color is parts[1]. "kit:#111:#222" gives
        // color "#111" and shape "kit:solid:#222"; a fourth part "dots" would give
        // "kit:dots:#222".
        const std::string pattern = parts.size() == 3 ? "solid" : parts[3];
        return render::OutfitPiece{.shape = "kit:" + pattern + ":" + parts[2], .color = parts[1], .slot = "body"};
    }
    const auto* cosmetic = content_->cosmetics.cosmetic(item);
    if (!cosmetic) return std::nullopt;
    using Slot = content::CosmeticDefinition::Slot;
    if (cosmetic->slot == Slot::decor || cosmetic->slot == Slot::treat) return std::nullopt; // kept, not worn
    return pieceOf(*cosmetic);
}

render::OutfitPiece PetLooks::pieceOf(const content::CosmeticDefinition& cosmetic) {
    return render::OutfitPiece{.shape = cosmetic.shape,
                               .color = cosmetic.color,
                               .slot = std::string(core::enumId(cosmetic.slot)),
                               .paths = outfitPaths(cosmetic)};
}

render::PetLook PetLooks::look(core::Kind kind, std::string_view coat, const std::vector<std::string>& outfit) const {
    render::PetLook look{.kind = kind, .fur = fur(coat, kind)};
    for (const auto& item : outfit)
        if (auto worn = piece(item)) look.outfit.push_back(std::move(*worn));
    return look;
}

render::PetLook PetLooks::look(const brain::Pet& pet, bool scarf) const {
    render::PetLook result = look(pet.kind, pet.coat, pet.outfit);
    // The scarf goes on after the outfit is resolved, because comfortOutfit works on drawn pieces
    // and not on item ids.
    if (scarf) result.outfit = render::ComfortArt::comfortOutfit(result.outfit);
    return result;
}

render::PetLook PetLooks::visitorLook(core::Kind kind, std::string_view coat,
                                      const std::vector<std::string>& outfit) const {
    // Unlike piece(), this neither builds "kit:" items nor filters by slot, and it leaves custom
    // paths unset.
    render::PetLook look{.kind = kind, .fur = fur(coat, kind)};
    for (const auto& item : outfit)
        if (const auto* cosmetic = content_->cosmetics.cosmetic(item))
            look.outfit.push_back({.shape = cosmetic->shape,
                                   .color = cosmetic->color,
                                   .slot = std::string(core::enumId(cosmetic->slot))});
    return look;
}

core::Kind PetLooks::kindNamed(std::string_view raw) {
    return core::enumFromId<core::Kind>(raw).value_or(core::Kind::cat);
}

double PetLooks::walkSpeed(core::Kind kind) const {
    const auto* definition = content_->species.kind(core::enumId(kind));
    return definition ? definition->walkSpeed : defaultWalkSpeed;
}

} // namespace kobble::app
