#pragma once

#include "content/catalogs/JSONValue.hpp"
#include "core/EnumIds.hpp"
#include "core/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// A heading under which some of an option's choices are shown.
struct HelperOptionSection {
    std::string name;
    std::vector<std::string> options;

    bool operator==(const HelperOptionSection&) const = default;

    static constexpr auto fields() {
        return core::fields(core::field("name", &HelperOptionSection::name),
                            core::field("options", &HelperOptionSection::options));
    }
};

// One setting of a helper that the user can change; the user's value is stored under `id`.
struct HelperOptionDefinition {
    enum class Kind { one, toggle, time, multi, text, calendars, reminderLists, apps, folder, people, list };

    std::string id;
    std::string label;
    Kind kind = Kind::one;
    std::optional<std::vector<std::string>> options{};
    std::optional<std::vector<HelperOptionSection>> sections{};
    // Any JSON value; a missing or null key reads as the null value, which is still written back.
    JSONValue defaultValue{};
    std::optional<std::string> hint{};
    std::optional<std::string> format{}; // entry format of a "list" option

    bool operator==(const HelperOptionDefinition&) const = default;

    static JSONValue nullDefault() { return {}; }

    static constexpr auto fields() {
        using T = HelperOptionDefinition;
        return core::fields(core::field("id", &T::id), core::field("label", &T::label),
                            core::field("kind", &T::kind), core::field("options", &T::options),
                            core::field("sections", &T::sections),
                            core::field("default", &T::defaultValue, &T::nullDefault),
                            core::field("hint", &T::hint), core::field("format", &T::format));
    }
};

// One button of a helper's card; the helper centre attaches a link to it, or drops it, by `id`.
struct CardActionTemplate {
    std::string id;
    std::string label;

    bool operator==(const CardActionTemplate&) const = default;

    static constexpr auto fields() {
        return core::fields(core::field("id", &CardActionTemplate::id),
                            core::field("label", &CardActionTemplate::label));
    }
};

// The card a helper's alerts show; `title` and `body` hold placeholders in braces.
struct CardTemplate {
    std::string title;
    std::string body;
    std::vector<CardActionTemplate> actions;

    bool operator==(const CardTemplate&) const = default;

    static constexpr auto fields() {
        return core::fields(core::field("title", &CardTemplate::title),
                            core::field("body", &CardTemplate::body),
                            core::field("actions", &CardTemplate::actions));
    }
};

// One service the pets perform for the user, as content describes it.
struct HelperDefinition {
    std::string id;
    std::string group;
    std::string name;
    std::string what;
    std::string pet;
    std::string petSpecies;
    bool defaultOn = false;
    std::optional<std::string> needs{}; // a fixed, untranslated phrase such as "Calendar"
    std::vector<std::string> sources;   // signal kind names
    std::string trigger;
    std::string urgency;
    std::string defaultDelivery;
    std::vector<HelperOptionDefinition> options;
    CardTemplate card;
    std::string line;
    std::optional<std::string> notes{};
    std::optional<std::string> boardWhat{};
    // Not given and false are different values: both read as available, only false is written.
    std::optional<bool> comingSoon{};

    bool operator==(const HelperDefinition&) const = default;

    static constexpr auto fields() {
        using T = HelperDefinition;
        return core::fields(
            core::field("id", &T::id), core::field("group", &T::group), core::field("name", &T::name),
            core::field("what", &T::what), core::field("pet", &T::pet),
            core::field("petSpecies", &T::petSpecies), core::field("defaultOn", &T::defaultOn),
            core::field("needs", &T::needs), core::field("sources", &T::sources),
            core::field("trigger", &T::trigger), core::field("urgency", &T::urgency),
            core::field("defaultDelivery", &T::defaultDelivery), core::field("options", &T::options),
            core::field("card", &T::card), core::field("line", &T::line), core::field("notes", &T::notes),
            core::field("boardWhat", &T::boardWhat), core::field("comingSoon", &T::comingSoon));
    }

    // The first option in list order with this id (canonically equivalent spellings match).
    const HelperOptionDefinition* option(std::string_view optionID) const;
    // True only when `comingSoon` is given and true.
    bool isComingSoon() const { return comingSoon.value_or(false); }
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::HelperOptionDefinition::Kind> {
    static constexpr std::array<std::string_view, 11> ids{"one",    "toggle",    "time",          "multi",
                                                          "text",   "calendars", "reminderLists", "apps",
                                                          "folder", "people",    "list"};
};
