#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "content/catalogs/wardrobe/CosmeticCatalog.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// The outfit changes the user makes by hand and the looks a wardrobe tile previews. An outfit item
// is a cosmetic id or a sports kit ("kit:..."), which counts as a body item; an id that names
// neither stays where it is and is taken off only by its exact id or by clearing all.
class Outfits {
public:
    static constexpr std::string_view kitPrefix = "kit:";

    // Empties `slot` (a slot id; "body" takes kits off too), then appends `cosmetic`, whatever its
    // own slot.
    static std::vector<std::string> withSlot(std::vector<std::string> outfit, const content::CosmeticCatalog& catalog,
                                             const std::optional<std::string>& cosmetic, std::string_view slot);
    // On: the job's slots are emptied and its pieces put on, those in `allowed` only. Off: its
    // pieces come off and nothing takes their place.
    static std::vector<std::string> withJob(std::vector<std::string> outfit, const content::CosmeticCatalog& catalog,
                                            const content::JobOutfit& job, bool on,
                                            const std::set<std::string>& allowed);

    // What the household may wear, in catalogue order: a check-in piece once it was claimed.
    static std::vector<content::CosmeticDefinition> available(const brain::Brain& brain);
    static std::set<std::string> availableIds(const brain::Brain& brain);

    // The look with nothing in the slot, with a cosmetic tried on, or with a whole job tried on
    // (every piece, claimed or not).
    static render::PetLook without(render::PetLook look, std::string_view slot);
    static render::PetLook trying(render::PetLook look, const content::CosmeticDefinition& cosmetic);
    static render::PetLook trying(render::PetLook look, const content::JobOutfit& job);
};

} // namespace kobble::app
