/*
 * Checks the readers made by ruleListReaders together with OptionList, in both directions. The
 * first test reads lines as a user may have written them and compares id, name and problem. The
 * second starts from typed items, checks them against a list, and looks at the stored line and at
 * what was read back from it. Dates without a year depend on the current day, so a fixed now and
 * calendar are passed to each call.
 */
#include "helpers/lists/OptionList.hpp"
#include "helpers/lists/RuleListReaders.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;
using Kind = ListProblemKind;

const core::Calendar lisbon = *core::Calendar::inTimeZone("Europe/Lisbon");
// 18 December lies between the sample dates: "Dec 25" is still ahead this year, while "Dec 17" has
// passed and moves to 2027.
const core::Date now = *lisbon.date(2026, 12, 18, 10);

// The lines the rules themselves read, as the list editor reads them.
TEST(RuleListReaders, StoredLinesReadAsTheRulesReadThem) {
    const auto readers = ruleListReaders();
    struct Case {
        ListFormat format;
        std::string_view line;
        std::string id; // empty: unreadable with `problem`
        std::string name;
        Kind problem = Kind::unreadable;
    };
    // The ids show what makes two lines the same item. A countdown has its lower-case name and its
    // day, a check-in its name and minute, so "Pills 9pm" gives "pills|1260" from 21 * 60. Rates
    // and flights use their codes in upper case. "Stretch at 10" has neither minutes nor am or pm
    // and is no time.
    const std::vector<Case> cases{
        {ListFormat::countdowns, "Holiday Dec 25", "holiday|2026-12-25", "Holiday"},
        {ListFormat::countdowns, "2027-01-06 Kings' Day", "kings' day|2027-01-06", "Kings' Day"},
        // A passed day without its year is the same day next year, as the rule counts it.
        {ListFormat::countdowns, "Birthday Dec 17", "birthday|2027-12-17", "Birthday"},
        {ListFormat::countdowns, "no date here", "", "", Kind::noDate},
        {ListFormat::checkins, "Stretch 10:30", "stretch|630", "Stretch"},
        {ListFormat::checkins, "Pills 9pm", "pills|1260", "Pills"},
        {ListFormat::checkins, "Stretch at 10", "", "", Kind::noTime},
        {ListFormat::rates, "eur to usd", "EUR USD", ""},
        {ListFormat::rates, "GBP/JPY and more", "GBP JPY", ""},
        {ListFormat::rates, "euro", "", "", Kind::badCurrency},
        {ListFormat::flights, "lh 123 dec 20", "LH123 2026-12-20", ""},
        {ListFormat::flights, "BA9 2027-01-04", "BA9 2027-01-04", ""},
        {ListFormat::flights, "flight home", "", "", Kind::badFlightNumber},
    };
    for (const auto& c : cases) {
        const auto entry = OptionList::entry(c.line, c.format, now, lisbon, readers);
        // The line is kept as written even when it is unreadable, so the user can still see and
        // correct it.
        EXPECT_EQ(entry.line, c.line);
        if (c.id.empty()) {
            EXPECT_EQ(entry.problem, ListProblem{c.problem}) << c.line;
            continue;
        }
        EXPECT_FALSE(entry.problem) << c.line;
        EXPECT_EQ(entry.id, c.id) << c.line;
        // Rates and flights have no name, and value_or lets a missing name match the empty one in
        // the table.
        EXPECT_EQ(entry.name.value_or(""), c.name) << c.line;
    }
    EXPECT_EQ(OptionList::entry("Stretch 10:30", ListFormat::checkins, now, lisbon, readers).minuteOfDay, 630);
    EXPECT_EQ(OptionList::entry("eur to usd", ListFormat::rates, now, lisbon, readers).value, "EUR \u2192 USD");
    // The entry's date is the start of its day. Noon is used only to name the day before
    // startOfDay takes it back to the first moment.
    EXPECT_EQ(OptionList::entry("Holiday Dec 25", ListFormat::countdowns, now, lisbon, readers).date,
              lisbon.startOfDay(*lisbon.date(2026, 12, 25, 12)));
}

// What the editor stores for a typed item must come back the same through the rule's reader.
TEST(RuleListReaders, TypedItemsAreStoredSoTheRulesReadThemBack) {
    const auto readers = ruleListReaders();
    const OptionList countdowns("Holiday Dec 25", ListFormat::countdowns, now, lisbon, readers);
    // The typed date is at 15:00, but only its day is stored, in front of the name.
    const auto trip = countdowns.check({.name = "Trip", .date = *lisbon.date(2027, 2, 3, 15)}, 20, now, lisbon, readers);
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->line, "2027-02-03 Trip");
    // The list holds "Holiday Dec 25", and the typed item would be stored in another form. Both
    // give the id "holiday|2026-12-25", so the repeat is found by id and not by comparing lines.
    EXPECT_EQ(countdowns.check({.name = "holiday", .date = *lisbon.date(2026, 12, 25, 9)}, 20, now, lisbon, readers),
              std::unexpected(ListProblem{Kind::duplicate}));
    // The typed day goes first, so a date inside the name stays part of the name.
    const auto named = countdowns.check({.name = "Dec 30", .date = *lisbon.date(2027, 2, 3, 15)}, 20, now, lisbon, readers);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->name, "Dec 30");
    EXPECT_EQ(OptionList::day(*named->date, lisbon), "2027-02-03");

    const OptionList checkins("", ListFormat::checkins, now, lisbon, readers);
    const auto water = checkins.check({.name = "Water", .minuteOfDay = 545}, 20, now, lisbon, readers);
    ASSERT_TRUE(water);
    EXPECT_EQ(water->line, "09:05 Water");
    EXPECT_EQ(water->minuteOfDay, 545);
    // The stored line starts with 09:05, and that time must win over the "9pm" in the name.
    // Otherwise the check-in would move to minute 1260 and lose part of its name.
    const auto pills = checkins.check({.name = "Pills 9pm", .minuteOfDay = 545}, 20, now, lisbon, readers);
    ASSERT_TRUE(pills);
    EXPECT_EQ(pills->minuteOfDay, 545);
    EXPECT_EQ(pills->name, "Pills 9pm");
    // Minutes run from 0 to 1439, so 1440 is the first one refused.
    EXPECT_EQ(checkins.check({.name = "Water", .minuteOfDay = 1440}, 20, now, lisbon, readers),
              std::unexpected(ListProblem{Kind::noTime}));

    // The stored pair is in lower case and the typed one mixed, yet both read as "EUR USD" and
    // count as the same.
    const OptionList rates("eur usd", ListFormat::rates, now, lisbon, readers);
    const auto yen = rates.check({.value = "gbp", .other = "jpy"}, 5, now, lisbon, readers);
    ASSERT_TRUE(yen);
    EXPECT_EQ(yen->line, "GBP JPY");
    EXPECT_EQ(yen->value, "GBP \u2192 JPY");
    EXPECT_EQ(rates.check({.value = "EUR", .other = "usd"}, 5, now, lisbon, readers),
              std::unexpected(ListProblem{Kind::duplicate}));

    const OptionList flights("", ListFormat::flights, now, lisbon, readers);
    // The blank inside the number is dropped and the letters raised, so the stored line is already
    // the same as the id. Reading it again cannot change it.
    const auto lh = flights.check({.value = "lh 123", .date = *lisbon.date(2026, 12, 20, 9)}, 10, now, lisbon, readers);
    ASSERT_TRUE(lh);
    EXPECT_EQ(lh->line, "LH123 2026-12-20");
    EXPECT_EQ(lh->id, "LH123 2026-12-20");
    // The day is valid here, so the refusal is due to the number alone: "flight" is no airline
    // code.
    EXPECT_EQ(flights.check({.value = "flight 12", .date = now}, 10, now, lisbon, readers),
              std::unexpected(ListProblem{Kind::badFlightNumber}));
}

} // namespace KOBBLE_TEST_UNIT
