#pragma once

#include <optional>
#include <string>

namespace kobble::ui {

// The symbol and the display name of a sport id of the scores feed, one table for every place
// that shows a sport. Ids match exactly; a missing or unknown one is football.
struct SportLabel {
    static std::string symbol(const std::optional<std::string>& sport);
    // In the application's language.
    static std::string name(const std::optional<std::string>& sport);
};

} // namespace kobble::ui
