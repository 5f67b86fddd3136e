#pragma once

#include "brain/pets/Pet.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "content/catalogs/wardrobe/CosmeticDefinition.hpp"
#include "core/Kind.hpp"
#include "render/look/PetLook.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// Turns kinds, coat ids and outfit item ids into what the art draws. Used by the stage and by
// every view that draws a pet.
class PetLooks {
public:
    static constexpr std::string_view fallbackFur = "#F2994A";

    explicit PetLooks(std::shared_ptr<const content::ContentBundle> content) : content_(std::move(content)) {}

    std::string fur(std::string_view coat, core::Kind kind) const;
    render::PetLook look(core::Kind kind, std::string_view coat, const std::vector<std::string>& outfit) const;
    // With the comfort scarf over the outfit when `scarf` holds.
    render::PetLook look(const brain::Pet& pet, bool scarf) const;
    // A friend's visiting pet: every cosmetic it wears shows, decorations and treats too.
    render::PetLook visitorLook(core::Kind kind, std::string_view coat, const std::vector<std::string>& outfit) const;
    // The kind a guest names, a cat when it names none.
    static core::Kind kindNamed(std::string_view raw);
    // The walking speed of the kind, 55 when the catalog has none.
    double walkSpeed(core::Kind kind) const;
    // How a cosmetic is drawn when worn; a custom path without an outline flag is outlined.
    static render::OutfitPiece pieceOf(const content::CosmeticDefinition& cosmetic);

private:
    std::optional<render::OutfitPiece> piece(std::string_view item) const;

    std::shared_ptr<const content::ContentBundle> content_;
};

} // namespace kobble::app
