#pragma once

#include "content/catalogs/wardrobe/CosmeticCatalog.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::ui {

// The outfit changes the wardrobe asks of the household's life. Each lands in the household, and
// shows once its copy comes back; dressing a pet by hand turns its own picking off.
class OutfitChanges {
public:
    virtual ~OutfitChanges() = default;

    // Puts `cosmetic` on in `slot`, or empties the slot for none.
    virtual void setOutfit(const core::Uuid& pet, const std::optional<std::string>& cosmetic,
                           std::string_view slot) = 0;
    virtual void setJobOutfit(const core::Uuid& pet, const content::JobOutfit& job, bool on) = 0;
    virtual void clearOutfit(const core::Uuid& pet) = 0;
};

} // namespace kobble::ui
