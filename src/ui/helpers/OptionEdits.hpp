#pragma once

#include "content/catalogs/helpers/HelperDefinition.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What an option editor stores when the user changes a value: the option's new text, or none,
// which drops the user's value so that the option's default applies again. Pure, so each rule is
// tested without a window.
namespace kobble::ui::optionEdits {

using Option = content::HelperOptionDefinition;
using Stored = std::optional<std::string>;

// The stored form of a list: a compact JSON array of texts; "[]" when one is no UTF-8.
std::string json(const std::vector<std::string>& values);

// A time of day as it is stored: "07:05", the hour and minute kept within the day.
std::string timeText(int hour, int minute);
// The hour and minute a stored time reads as, within the day.
std::pair<int, int> clockOf(std::string_view text);

// A one-choice chip: the default's own value drops the entry.
Stored chosen(const Option& option, const std::string& value);
// A switch: the state of a yes/no default drops the entry; otherwise "true" or "false".
Stored switched(const Option& option, bool on);
// A several-choice chip: `value` joins or leaves `current`; the result keeps the option's order
// (its sections' values where it has no flat list) and drops what it does not offer. Never none:
// nothing chosen is "[]", which reads as all.
std::string toggledChoice(const Option& option, const std::vector<std::string>& current, const std::string& value);

// The sections in display order: the region of `country` right behind the first section.
std::vector<content::HelperOptionSection> ordered(std::vector<content::HelperOptionSection> sections,
                                                  std::optional<std::string_view> country);

// Calendars or reminder lists, by id: `selection` none means all of `items`. `byDefault` is the
// option's default choice, which nothing stored stands for.
using Selection = std::optional<std::set<std::string>>;
Stored allSwitched(bool on, const std::vector<std::string>& items, const Selection& byDefault);
Stored itemSwitched(const Selection& selection, const std::vector<std::string>& items, const std::string& id, bool on,
                    const Selection& byDefault);

// Apps by desktop entry id: added ones join the list once, sorted; a removal keeps the order.
std::string appsAdded(const std::vector<std::string>& current, const std::vector<std::string>& added);
std::string removed(const std::vector<std::string>& current, const std::string& entry);

// A person as "name|zone". The name loses every "|", which would make it read as another zone;
// none while the name is empty.
Stored personAdded(const std::vector<std::string>& current, std::string name, const std::string& zone);
// The name and the zone of a stored entry: its first two pieces between "|", empty ones dropped
// (the whole entry as the name when none is left).
std::pair<std::string, std::string> personShown(const std::string& entry);

} // namespace kobble::ui::optionEdits
