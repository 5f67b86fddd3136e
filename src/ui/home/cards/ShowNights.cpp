#include "ui/home/cards/ShowNights.hpp"

#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/text/Localization.hpp"

namespace kobble::ui {

std::optional<std::pair<core::Date, std::string>> showNightRow(const content::ShowCatalog& catalog,
                                                               const std::optional<std::pair<core::Date, std::string>>& next) {
    const content::ShowDefinition* show = next ? catalog.show(next->second) : nullptr;
    if (!show) return std::nullopt;
    return std::pair(next->first, content::L(show->name));
}

} // namespace kobble::ui
