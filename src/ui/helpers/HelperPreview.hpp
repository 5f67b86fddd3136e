#pragma once

#include "core/time/Date.hpp"
#include "signals/calendar/CalendarEvent.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
struct DefaultZidaCatalog;
struct HelperDefinition;
} // namespace kobble::content
namespace kobble::helpers {
struct HelperOptions;
}

namespace kobble::ui::helperPreview {

// A household pet as the sentence names it.
struct NamedPet {
    std::string id; // UUID text
    std::string name;
    std::string templateId;
};

// Who brings the helper's alerts, by name: the household pet `chosen` names (by template or id:
// the user's choice, or the pet that would come now), else the household's pet of the helper's
// template, else the catalogue's starting pet of the
// helper, else the helper's pet id with a capital.
std::string petName(const content::HelperDefinition& helper, const std::optional<std::string>& chosen,
                    const std::vector<NamedPet>& household, const content::DefaultZidaCatalog& zida);

// What the sentence reads of the calendar and the clock.
struct CalendarReads {
    std::vector<signals::CalendarEvent> events; // in the snapshot's order
    core::Date now;
    std::function<std::string(core::Date)> timeOfDay; // the locale's short time
};

// One sentence of what the helper will do with its options as they stand.
std::string sentence(const content::HelperDefinition& helper, const helpers::HelperOptions& options,
                     const std::string& name, const CalendarReads& calendar);

} // namespace kobble::ui::helperPreview
