/*
 * Checks the functions that turn a click in an options editor into the text to store for that
 * option. They take the current choice and return either a JSON list as text or a plain word such
 * as "false" or "all". An empty result means that the entry is dropped and the default applies or,
 * for a person without a name, that nothing is added. Several tests pass the stored text back
 * through HelperOptions, so they cover the way from an edit to storage and back to a reading. The
 * tests share no state.
 */
#include "helpers/options/HelperOptions.hpp"
#include "ui/helpers/OptionEdits.hpp"

#include <gtest/gtest.h>

namespace kobble::ui::optionEdits::KOBBLE_TEST_UNIT {

using Kind = Option::Kind;
using Strings = std::vector<std::string>;

Option multi(Strings values) {
    return {.id = "topics", .label = "Topics", .kind = Kind::multi, .options = std::move(values), .defaultValue = "all"};
}

// What the readers make of a stored text, as every editor reads it back.
helpers::HelperOptions reading(const Option& option, const std::optional<std::string>& stored) {
    // Without a stored text the overrides stay empty and the option's default is read. A text such
    // as "[]" goes in as an override, so the two cases can be compared.
    content::HelperDefinition helper{.id = "h", .options = {option}};
    std::map<std::string, std::string> overrides;
    if (stored) overrides[option.id] = *stored;
    return helpers::HelperOptions(helper, overrides);
}

TEST(OptionEdits, SeveralChoicesKeepTheOptionsOrderAndNoneChosenReadsAsAll) {
    const Option option = multi({"Tech", "Science", "Food"});
    struct Row {
        Strings current;
        std::string clicked;
        std::string stored;
    };
    // The result follows the order of the options, not of the clicks: with Food chosen, a click on
    // Tech puts Tech first. A click on a chosen value takes it out, and taking out the last one
    // leaves "[]" and not an empty result.
    const Row rows[] = {
        {{}, "Food", R"(["Food"])"},
        {{"Food"}, "Tech", R"(["Tech","Food"])"},
        {{"Food", "Tech"}, "Food", R"(["Tech"])"},
        {{"Tech"}, "Tech", "[]"},
        {{"Gone", "Tech"}, "Science", R"(["Tech","Science"])"}, // what the option no longer offers goes
    };
    for (const Row& row : rows) EXPECT_EQ(toggledChoice(option, row.current, row.clicked), row.stored) << row.clicked;

    // A selection without a value means that every choice counts, so switching the last chip off
    // ends up where the default starts.
    EXPECT_EQ(reading(option, "[]").selection("topics"), std::nullopt) << "\"[]\" reads as all";
    EXPECT_TRUE(reading(option, "[]").list("topics").empty()) << "so no chip shows as chosen";
    EXPECT_EQ(reading(option, std::nullopt).selection("topics"), std::nullopt) << "the default \"all\"";

    Option sectioned = multi({});
    // With options emptied, the sections are the only source of order. Le Monde comes first
    // because Europe is listed before Asia, although NHK was chosen earlier.
    sectioned.options.reset();
    sectioned.sections = {{.name = "Europe", .options = {"Le Monde"}}, {.name = "Asia", .options = {"NHK"}}};
    EXPECT_EQ(toggledChoice(sectioned, {"NHK"}, "Le Monde"), R"(["Le Monde","NHK"])") << "sections give the order";
}

TEST(OptionEdits, TheRegionOfTheLocaleStandsSecond) {
    const std::vector<content::HelperOptionSection> sections{
        {.name = "Worldwide"}, {.name = "Africa"}, {.name = "Europe"}, {.name = "Asia"}};
    const auto names = [](const std::vector<content::HelperOptionSection>& list) {
        Strings out;
        for (const auto& section : list) out.push_back(section.name);
        return out;
    };
    struct Row {
        std::optional<std::string_view> country;
        Strings order;
    };
    // The country picks a region, which moves up behind Worldwide while the others keep their
    // order: PT brings Europe ahead of Africa. Case makes no difference, and an unknown or absent
    // country leaves the list as given.
    const Row rows[] = {
        {"PT", {"Worldwide", "Europe", "Africa", "Asia"}},
        {"pt", {"Worldwide", "Europe", "Africa", "Asia"}},
        {"NG", {"Worldwide", "Africa", "Europe", "Asia"}}, // already second
        {"ZZ", {"Worldwide", "Africa", "Europe", "Asia"}},
        {std::nullopt, {"Worldwide", "Africa", "Europe", "Asia"}},
    };
    for (const Row& row : rows) EXPECT_EQ(names(ordered(sections, row.country)), row.order) << row.country.value_or("none");
}

TEST(OptionEdits, OneChoiceAndSwitchesDropTheEntryAtTheirDefault) {
    const Option units{.id = "units", .label = "Units", .kind = Kind::one, .options = Strings{"Automatic", "°C"},
                       .defaultValue = "Automatic"};
    EXPECT_EQ(chosen(units, "Automatic"), std::nullopt);
    EXPECT_EQ(chosen(units, "°C"), "°C");

    const Option repeat{.id = "repeat", .label = "Repeat", .kind = Kind::toggle, .defaultValue = true};
    EXPECT_EQ(switched(repeat, true), std::nullopt);
    EXPECT_EQ(switched(repeat, false), "false");
    const Option noYesNo{.id = "odd", .label = "Odd", .kind = Kind::toggle, .defaultValue = "yes"};
    EXPECT_EQ(switched(noYesNo, true), "true") << "a default that is no yes or no is never matched";
}

TEST(OptionEdits, CalendarsSwitchedOneByOneAndAllAtOnce) {
    const Strings five{"a", "b", "c", "d", "e"};
    // No selection means that all are on, so switching c off has to spell out the other four. The
    // last argument is what the default reads as, here every calendar too, and a result equal to
    // it is dropped instead of stored.
    const Stored fourLeft = itemSwitched(std::nullopt, five, "c", false, std::nullopt);
    EXPECT_EQ(fourLeft, R"(["a","b","d","e"])") << "one calendar of five off stores the other four";
    EXPECT_EQ(itemSwitched(Selection({"a", "b", "d", "e"}), five, "c", true, std::nullopt), std::nullopt)
        << "all five: the entry goes";

    const Strings three{"x", "y", "z"};
    // Switching "All" off names each calendar instead of clearing the list, because an empty list
    // would read as all again.
    EXPECT_EQ(allSwitched(false, three, std::nullopt), R"(["x","y","z"])") << "every checkbox stays on";
    EXPECT_EQ(allSwitched(true, three, std::nullopt), std::nullopt);
    const Stored lastOff = itemSwitched(Selection({"y"}), three, "y", false, std::nullopt);
    EXPECT_EQ(lastOff, "[]");
    const Option calendars{.id = "calendars", .label = "Calendars", .kind = Kind::calendars, .defaultValue = "all"};
    EXPECT_EQ(reading(calendars, lastOff).selection("calendars"), std::nullopt) << "which reads as all again";
}

// The class calendars choose no calendar until the user ticks one: every choice is stored but
// that one, and "All" is stored as such, since nothing stored reads as none.
TEST(OptionEdits, ClassCalendarsChooseNoneUntilOneIsTicked) {
    const Option classes{.id = "calendars", .label = "Class calendars", .kind = Kind::calendars, .defaultValue = "none"};
    // An empty set chooses nothing, while an empty optional stands for every calendar. The set is
    // written out because plain braces would give the empty optional.
    const Selection none = std::set<std::string>();
    EXPECT_EQ(reading(classes, std::nullopt).selection("calendars"), none);
    const Strings three{"x", "y", "z"};
    const Stored school = itemSwitched(none, three, "y", true, none);
    EXPECT_EQ(school, R"(["y"])");
    EXPECT_EQ(reading(classes, school).selection("calendars"), Selection({"y"}));
    EXPECT_EQ(itemSwitched(Selection({"y"}), three, "y", false, none), std::nullopt) << "back to none";
    const Stored all = allSwitched(true, three, none);
    EXPECT_EQ(all, "all");
    EXPECT_EQ(reading(classes, all).selection("calendars"), std::nullopt) << "all reads as every calendar";
    // The third tick completes the set, so the word is stored and not a list of three names.
    EXPECT_EQ(itemSwitched(Selection({"x", "y"}), three, "z", true, none), "all") << "ticked one by one";
}

TEST(OptionEdits, PeopleAreStoredAsNameBarZoneWithNoBarLeftInTheName) {
    EXPECT_EQ(personAdded({}, "Ana", "Europe/Lisbon"), R"(["Ana|Europe/Lisbon"])");
    // The bars are taken out of the name, so "A\|na\|" becomes "Ana". The same name in another
    // zone is an entry of its own and does not count as a repeat.
    EXPECT_EQ(personAdded({"Ana|Europe/Lisbon"}, "A|na|", "Asia/Tokyo"), R"(["Ana|Europe/Lisbon","Ana|Asia/Tokyo"])")
        << "a bar in the name would read as its zone";
    EXPECT_EQ(personAdded({}, "||", "UTC"), std::nullopt);
    EXPECT_EQ(personAdded({}, "", "UTC"), std::nullopt);
    EXPECT_EQ(personAdded({}, "  ", "UTC"), R"(["  |UTC"])") << "spaces are a name";

    using Shown = std::pair<std::string, std::string>;
    EXPECT_EQ(personShown("Ana|Europe/Lisbon"), Shown("Ana", "Europe/Lisbon"));
    EXPECT_EQ(personShown("Sam"), Shown("Sam", ""));
    // Only the first two parts are used and the rest is left out. A text without a bar is all
    // name, and a lone bar, which would give an empty name, is shown as it stands.
    EXPECT_EQ(personShown("Bo|Asia/Tokyo|extra"), Shown("Bo", "Asia/Tokyo"));
    EXPECT_EQ(personShown("|"), Shown("|", ""));
    EXPECT_EQ(removed({"Sam|UTC", "Bo|UTC", "Sam|UTC"}, "Sam|UTC"), R"(["Bo|UTC"])") << "every equal entry goes";
}

TEST(OptionEdits, AddedAppsAreKeptOnceAndSorted) {
    EXPECT_EQ(appsAdded({"org.gnome.Terminal", "firefox"}, {"firefox", "code"}), R"(["code","firefox","org.gnome.Terminal"])");
    EXPECT_EQ(removed({"b", "a"}, "x"), R"(["b","a"])") << "a removal keeps the order";
    // The byte 0xFF cannot occur in UTF-8, so the entry is left out and what remains is still a
    // valid JSON list.
    EXPECT_EQ(json({std::string("\xff")}), "[]") << "text that is no UTF-8 is not stored";
}

} // namespace kobble::ui::optionEdits::KOBBLE_TEST_UNIT
