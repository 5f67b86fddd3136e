#pragma once

#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <utility>

namespace kobble::content {
struct ShowCatalog;
}

namespace kobble::ui {

// The next show night as Up next names it: its time and the show's name in the user's language;
// none when there is none, or when its show has left the catalogue.
std::optional<std::pair<core::Date, std::string>> showNightRow(const content::ShowCatalog& catalog,
                                                               const std::optional<std::pair<core::Date, std::string>>& next);

} // namespace kobble::ui
