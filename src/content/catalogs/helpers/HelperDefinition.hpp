#pragma once

#include "content/catalogs/JSONValue.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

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

    template <class Self = HelperOptionSection>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name),
                            core::field("options", &Self::options));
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

    template <class Self = HelperOptionDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("label", &Self::label),
                            core::field("kind", &Self::kind), core::field("options", &Self::options),
                            core::field("sections", &Self::sections),
                            core::field("default", &Self::defaultValue, &Self::nullDefault),
                            core::field("hint", &Self::hint), core::field("format", &Self::format));
    }
};

// One button of a helper's card; the helper centre attaches a link to it, or drops it, by `id`.
struct CardActionTemplate {
    std::string id;
    std::string label;

    bool operator==(const CardActionTemplate&) const = default;

    template <class Self = CardActionTemplate>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id),
                            core::field("label", &Self::label));
    }
};

// The card a helper's alerts show; `title` and `body` hold placeholders in braces.
struct CardTemplate {
    std::string title;
    std::string body;
    std::vector<CardActionTemplate> actions;

    bool operator==(const CardTemplate&) const = default;

    template <class Self = CardTemplate>
    static constexpr auto fields() {
        return core::fields(core::field("title", &Self::title),
                            core::field("body", &Self::body),
                            core::field("actions", &Self::actions));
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
    // Where the helper is shown and how it looks; an entry without them takes the first tile of
    // its group and has no icon or style of its own.
    std::optional<std::string> tile{};       // one of `helperTileIds`
    std::optional<std::string> icon{};       // a symbol name
    std::optional<std::string> alertStyle{}; // a style id of alerts.json
    // The home grid section showing it as a tile of its own, one of `helperHomeSectionIds`; none:
    // it is reached through its helper tile only.
    std::optional<std::string> home{};
    // What the helper will do, with `{name}`, its options' ids and its rule's words in braces;
    // none: its name and `what`.
    std::optional<std::string> preview{};
    std::optional<bool> starter{}; // on in the starter set
    // How the helper centre treats its alerts besides the usual rules: ids of `helperHandlingIds`.
    std::optional<std::vector<std::string>> handling{};

    bool operator==(const HelperDefinition&) const = default;

    template <class Self = HelperDefinition>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("group", &Self::group), core::field("name", &Self::name),
            core::field("what", &Self::what), core::field("pet", &Self::pet),
            core::field("petSpecies", &Self::petSpecies), core::field("defaultOn", &Self::defaultOn),
            core::field("needs", &Self::needs), core::field("sources", &Self::sources),
            core::field("trigger", &Self::trigger), core::field("urgency", &Self::urgency),
            core::field("defaultDelivery", &Self::defaultDelivery), core::field("options", &Self::options),
            core::field("card", &Self::card), core::field("line", &Self::line), core::field("notes", &Self::notes),
            core::field("boardWhat", &Self::boardWhat), core::field("comingSoon", &Self::comingSoon),
            core::field("tile", &Self::tile), core::field("icon", &Self::icon),
            core::field("alertStyle", &Self::alertStyle), core::field("home", &Self::home),
            core::field("preview", &Self::preview),
            core::field("starter", &Self::starter), core::field("handling", &Self::handling));
    }

    // The first option in list order with this id (canonically equivalent spellings match).
    const HelperOptionDefinition* option(std::string_view optionID) const;
    // True only when `comingSoon` is given and true.
    bool isComingSoon() const { return comingSoon.value_or(false); }
    bool isStarter() const { return starter.value_or(false); }
    // Whether its `handling` lists this one of `helperHandling`.
    bool handledAs(std::string_view trait) const;
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::HelperOptionDefinition::Kind> {
    static constexpr std::array<std::string_view, 11> ids{"one",    "toggle",    "time",          "multi",
                                                          "text",   "calendars", "reminderLists", "apps",
                                                          "folder", "people",    "list"};
};

KOBBLE_CODEC(kobble::content::HelperOptionSection);
KOBBLE_CODEC(kobble::content::HelperOptionDefinition);
KOBBLE_CODEC(kobble::content::CardActionTemplate);
KOBBLE_CODEC(kobble::content::CardTemplate);
KOBBLE_CODEC(kobble::content::HelperDefinition);
