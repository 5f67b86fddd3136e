/*
 * Works out the new text of a helper option from its current value and the user's change. The
 * functions keep no state and store nothing: they take copies, edit those and return the result.
 * Lists are written by `json`; calendar and reminder choices pass through `selectionStored`, where
 * no set means all and a set comes out sorted.
 */
#include "ui/helpers/OptionEdits.hpp"

#include "content/catalogs/helpers/FeedPresets.hpp"

#include "core/codec/Json.hpp"
#include "helpers/options/HelperOptions.hpp"

#include <algorithm>
#include <charconv>
#include <ranges>

namespace kobble::ui::optionEdits {

namespace {

// The flat list wins when there is one; otherwise the sections' values follow each other in
// section order. An option with neither offers nothing.
std::vector<std::string> offered(const Option& option) {
    if (option.options) return *option.options;
    std::vector<std::string> values;
    // `value_or` returns a temporary, which the loop keeps alive until it ends.
    for (const auto& section : option.sections.value_or(std::vector<content::HelperOptionSection>{}))
        values.insert(values.end(), section.options.begin(), section.options.end());
    return values;
}

} // namespace

std::string json(const std::vector<std::string>& values) {
    // Only text that is no UTF-8 fails; the readers then take "[]" as all.
    return core::encodeText(values).value_or("[]");
}

std::string timeText(int hour, int minute) {
    const auto twoDigits = [](int number) {
        char digits[3] = {'0', '0', '\0'};
        // A single digit is written behind the leading zero, so 7 gives "07" and 23 fills both
        // places. The buffer has room for two digits only, which the clamping below ensures.
        std::to_chars(number < 10 ? digits + 1 : digits, digits + 2, number);
        return std::string(digits, 2);
    };
    return twoDigits(std::clamp(hour, 0, 23)) + ":" + twoDigits(std::clamp(minute, 0, 59));
}

std::pair<int, int> clockOf(std::string_view text) {
    const int minute = helpers::HelperOptions::parseTime(text);
    // In C++ the remainder of a negative number is negative, so a day or an hour is added and the
    // remainder taken again. 1500 minutes read as 1:00, because 25 % 24 is 1.
    return {((minute / 60) % 24 + 24) % 24, (minute % 60 + 60) % 60};
}

Stored chosen(const Option& option, const std::string& value) {
    if (option.defaultValue.stringValue() == value) return std::nullopt;
    return value;
}

Stored switched(const Option& option, bool on) {
    if (option.defaultValue.boolValue() == on) return std::nullopt;
    return on ? "true" : "false";
}

std::string toggledChoice(const Option& option, const std::vector<std::string>& current, const std::string& value) {
    std::vector<std::string> picked = current;
    if (const auto found = std::ranges::find(picked, value); found != picked.end())
        picked.erase(found);
    else
        picked.push_back(value);
    // Walking the offered values, not the picked ones, gives the order: with a, b, c offered and c
    // chosen, toggling a stores a before c.
    std::vector<std::string> inOrder;
    for (const auto& choice : offered(option))
        if (std::ranges::find(picked, choice) != picked.end()) inOrder.push_back(choice);
    return json(inOrder);
}

std::vector<content::HelperOptionSection> ordered(std::vector<content::HelperOptionSection> sections,
                                                  std::optional<std::string_view> country) {
    const std::string_view region = content::FeedPresets::region(country);
    if (region == "Worldwide") return sections;
    const auto found = std::ranges::find(sections, region, &content::HelperOptionSection::name);
    // Position 0 keeps its place and position 1 is already right, so only a region further back
    // moves.
    if (found == sections.end() || found - sections.begin() < 2) return sections;
    // Moves one section and keeps the order of the rest: A, B, C, D with D found becomes A, D, B,
    // C.
    std::rotate(sections.begin() + 1, found, found + 1);
    return sections;
}

namespace {

// Nothing stored when the choice is the option's own default, which may be all or no item.
Stored selectionStored(const Selection& wanted, const Selection& byDefault) {
    if (wanted == byDefault) return std::nullopt;
    // The word "all" and an empty set differ: the latter is written as "[]".
    if (!wanted) return std::string("all");
    return json(std::vector<std::string>(wanted->begin(), wanted->end()));
}

} // namespace

Stored allSwitched(bool on, const std::vector<std::string>& items, const Selection& byDefault) {
    if (on) return selectionStored(std::nullopt, byDefault);
    // Off does not clear the choice: it lists the present ids one by one, so that single items can
    // then be switched off.
    return json(items);
}

Stored itemSwitched(const Selection& selection, const std::vector<std::string>& items, const std::string& id, bool on,
                    const Selection& byDefault) {
    // No selection is first spelled out as the full set, so switching b off among a, b, c leaves a
    // and c.
    std::set<std::string> current = selection.value_or(std::set<std::string>(items.begin(), items.end()));
    if (on)
        current.insert(id);
    else
        current.erase(id);
    if (current.size() == items.size()) return selectionStored(std::nullopt, byDefault);
    return selectionStored(current, byDefault);
}

std::string appsAdded(const std::vector<std::string>& current, const std::vector<std::string>& added) {
    std::set<std::string> apps(current.begin(), current.end());
    apps.insert(added.begin(), added.end());
    return json(std::vector<std::string>(apps.begin(), apps.end()));
}

std::string removed(const std::vector<std::string>& current, const std::string& entry) {
    std::vector<std::string> rest = current;
    std::erase(rest, entry);
    return json(rest);
}

Stored personAdded(const std::vector<std::string>& current, std::string name, const std::string& zone) {
    // Stripped before the check for emptiness, so a name of nothing but "|" counts as empty.
    std::erase(name, '|');
    if (name.empty()) return std::nullopt;
    std::vector<std::string> people = current;
    people.push_back(name + "|" + zone);
    return json(people);
}

std::pair<std::string, std::string> personShown(const std::string& entry) {
    std::vector<std::string> pieces;
    // "Ana||UTC" gives Ana and UTC; "|UTC" gives UTC as the name and no zone; "|" leaves no piece
    // and is shown whole.
    for (auto piece : entry | std::views::split('|'))
        if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
    if (pieces.empty()) return {entry, ""};
    return {pieces[0], pieces.size() > 1 ? pieces[1] : ""};
}

} // namespace kobble::ui::optionEdits
