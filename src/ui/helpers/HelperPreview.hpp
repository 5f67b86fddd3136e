#pragma once

#include "helpers/rules/RulePreview.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
struct DefaultZidaCatalog;
struct HelperDefinition;
} // namespace kobble::content
namespace kobble::helpers {
class HelperRule;
struct HelperOptions;
} // namespace kobble::helpers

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

// What the sentence reads of the calendar, the clock and the locale.
using CalendarReads = helpers::PreviewReads;

// One sentence of what the helper will do with its options as they stand: the entry's preview
// filled with `name`, the options' values as the option editor shows them and the words of its
// rule (`rule` may be none); without a preview, its name and what it does.
std::string sentence(const content::HelperDefinition& helper, const helpers::HelperRule* rule,
                     const helpers::HelperOptions& options, const std::string& name, const CalendarReads& calendar);

} // namespace kobble::ui::helperPreview
