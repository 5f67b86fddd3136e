/*
 * Checks how OptionList turns a stored text into entries and back, and how it judges an item typed
 * by the user. The lists are built with a fixed day, a fixed time zone and small readers defined
 * here, so the results depend neither on the clock nor on the real line formats. The list and
 * check helpers pass the same day, calendar and readers both when a text is read and when an item
 * is checked against it. That matters because a typed item is compared with entries read earlier.
 * Outcomes are compared as stored lines or as problem kinds.
 */
#include "helpers/lists/OptionList.hpp"

#include "helpers/options/DecimalText.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;
using Kind = ListProblemKind;

// The time zone is fixed so that days and minutes come out the same on machines set to other
// zones.
const core::Calendar lisbon = *core::Calendar::inTimeZone("Europe/Lisbon");
// Ten in the morning of 18 December 2026 is "today" throughout. The countdown cases for the 17th
// and the 18th depend on it.
const core::Date now = *lisbon.date(2026, 12, 18, 10);

// Gives 15:00 on the day, later than the hour of now, so day(18) is still ahead while day(17) is
// past. The result is dereferenced unchecked, so the day must exist in the month.
core::Date day(int d, int month = 12) {
    return *lisbon.date(2026, month, d, 15);
}

// Stand-ins for the helpers' own readers: "2026-12-24 Trip" for countdowns, "09:05 Water" for
// check-ins, "EUR USD" for rates.
ListReaders readers() {
    // Only three readers are set. The others stay empty on purpose of the cases below, which
    // expect a flight to be refused with badFlightNumber when its reader is missing.
    ListReaders made;
    made.countdowns = [](std::string_view line, core::Date, const core::Calendar& calendar) -> LineReading {
        // Without a space, find gives npos and the whole line is tried as a date. The npos test
        // has to come before the name is cut, since npos + 1 wraps to 0 and would make the whole
        // line the name. "2026-12-24 Trip" gives the id "Trip|2026-12-24".
        const auto space = line.find(' ');
        const auto date = OptionList::dayDate(line.substr(0, space), calendar);
        if (!date || space == std::string_view::npos) return Kind::noDate;
        std::string name(line.substr(space + 1));
        return ReadLine{name + "|" + OptionList::day(*date, calendar), name, "", date, {}};
    };
    made.checkins = [](std::string_view line, core::Date, const core::Calendar&) -> LineReading {
        // Seven characters are the shortest line with a name: five for the time, one space and one
        // letter. The length test comes first, so that line[2] and the fixed cuts below stay
        // inside the line.
        if (line.size() < 7 || line[2] != ':') return Kind::noTime;
        const auto hour = wholeNumber(line.substr(0, 2));
        const auto minute = wholeNumber(line.substr(3, 2));
        if (!hour || !minute) return Kind::noTime;
        // "09:05 Water" gives 9 * 60 + 5 = 545 and the id "Water|545". The hour has no upper bound
        // here, so 24:00 would read as 1440, and a test that refuses it does not owe that to this
        // reader.
        const int at = static_cast<int>(*hour * 60 + *minute);
        std::string name(line.substr(6));
        return ReadLine{name + "|" + std::to_string(at), name, "", {}, at};
    };
    made.rates = [](std::string_view line, core::Date, const core::Calendar&) -> LineReading {
        // Two codes of three letters and one separator make seven characters. The codes themselves
        // are not looked up, so "ABC USD" would pass here, and the unknown currency in the table
        // below has to be caught by the list's own check.
        if (line.size() != 7) return Kind::badCurrency;
        return ReadLine{std::string(line),
                        {},
                        std::string(line.substr(0, 3)) + " \u2192 " + std::string(line.substr(4)),
                        {},
                        {}};
    };
    return made;
}

// Reads the text with the shared day, calendar and readers. Tests that need other readers build
// their OptionList directly.
OptionList list(std::string_view text, ListFormat format) {
    return OptionList(text, format, now, lisbon, readers());
}

// The default limit of 30 is far above the sizes of the lists used here, so a case meets the
// full-list problem only when it sets a lower limit.
std::expected<ListEntry, ListProblem> check(const OptionList& list, ListInput input, int limit = 30) {
    return list.check(input, limit, now, lisbon, readers());
}

TEST(OptionList, WordsSplitAtCommasAndKeepTheFirstSpelling) {
    // The id is the word in lower case, so "launch" repeats "Launch" and is dropped, leaving three
    // entries from four words. The line break after a comma counts as blank space around the word.
    const auto words = list("Launch, launch,\n Demo ,#tag", ListFormat::words);
    ASSERT_EQ(words.entries.size(), 3u);
    EXPECT_EQ(words.entries[0].id, "launch");
    EXPECT_EQ(words.entries[0].value, "Launch");
    EXPECT_EQ(words.entries[2].value, "#tag") << "a hash is part of a keyword";
    EXPECT_EQ(words.stored(), "Launch, Demo, #tag");
}

// Times of day part at commas as words do; each reads as the minute it names, written "07:30", and
// one that names no minute of the day stays as written, unreadable. A time typed is kept so.
TEST(OptionList, TimesReadAsMinutesOfTheDayAndAreTypedSo) {
    // Seven times are written but six entries remain, because the last "07:30" repeats the first.
    // The unreadable ones stay in their places, so that storing the list again does not lose what
    // the user wrote.
    const auto times = list("07:30, 7:05,\n16:30 ,25:00, 7.30, banana, 07:30", ListFormat::times);
    struct Read {
        const char* line;
        std::optional<int> minute;
    };
    // The minutes are hours times 60 plus minutes: "7:05" is 7 * 60 + 5 = 425 and "16:30" is 990.
    // An empty minute marks a line that must be unreadable.
    const Read expected[] = {{"07:30", 450}, {"7:05", 425}, {"16:30", 990}, {"25:00", {}}, {"7.30", {}}, {"banana", {}}};
    ASSERT_EQ(times.entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ListEntry& entry = times.entries[i];
        EXPECT_EQ(entry.line, expected[i].line);
        EXPECT_EQ(entry.minuteOfDay, expected[i].minute) << entry.line;
        if (expected[i].minute) {
            EXPECT_TRUE(entry.isReadable()) << entry.line;
            // The value is padded to five characters, as "07:05" for "7:05", while the line keeps
            // the written form. stored() writes the lines, so it still shows "7:05".
            EXPECT_EQ(entry.value.size(), 5u) << entry.line;
        } else {
            EXPECT_EQ(entry.problem, ListProblem{Kind::noTime}) << entry.line;
        }
    }
    EXPECT_EQ(times.entries[1].value, "07:05");
    EXPECT_EQ(times.stored(), "07:30, 7:05, 16:30, 25:00, 7.30, banana");

    // Here a typed time is stored in its padded form, unlike a time read from the text. "9:15"
    // becomes "09:15", but "9:5" is refused because the minute needs two digits.
    const struct {
        const char* typed;
        std::variant<std::string, ListProblem> result;
    } typed[] = {
        {"9:15", "09:15"}, {" 23:59 ", "23:59"}, {"7:05", ListProblem{Kind::duplicate}},
        {"24:00", ListProblem{Kind::noTime}}, {"9:5", ListProblem{Kind::noTime}}, {"soon", ListProblem{Kind::noTime}},
    };
    // The variant tells which outcome a case expects: a string is the line to be stored, a
    // ListProblem the reason for refusal.
    for (const auto& c : typed) {
        const auto checked = check(times, {.value = c.typed});
        if (const auto* line = std::get_if<std::string>(&c.result)) {
            ASSERT_TRUE(checked.has_value()) << c.typed;
            EXPECT_EQ(checked->line, *line) << c.typed;
        } else {
            ASSERT_FALSE(checked.has_value()) << c.typed;
            EXPECT_EQ(checked.error(), std::get<ListProblem>(c.result)) << c.typed;
        }
    }
}

TEST(OptionList, LinesNotesAndUnreadableLinesKeepTheirPlaceInTheText) {
    // The text mixes "\r\n", "\n" and U+2028 as line breaks, and has a tab, a blank and U+000B
    // around the last address. Of its seven lines one is a note and one a repeat, which leaves
    // five entries.
    auto links = list("# mine\r\nhttps://example.org/a\u2028http://plain.org\nftp://x.org\nhttps://\n"
                      "https://example.org/a\n\t https://b.org \u000B",
                      ListFormat::links);
    ASSERT_EQ(links.entries.size(), 5u);
    EXPECT_EQ(links.notes, std::vector<std::string>{"# mine"});
    EXPECT_EQ(links.entries[1].problem, ListProblem{Kind::plainHTTP});
    EXPECT_EQ(links.entries[2].problem, ListProblem{Kind::notAnAddress});
    EXPECT_EQ(links.entries[3].problem, ListProblem{Kind::notAnAddress}) << "no host";
    EXPECT_EQ(links.entries[4].line, "https://b.org");
    EXPECT_EQ(links.readable().size(), 2u);
    // The note moves to the end, after the entries, although it stood first in the text. The
    // entries keep their order, and the unreadable ones are written back unchanged.
    EXPECT_EQ(links.stored(),
              "https://example.org/a\nhttp://plain.org\nftp://x.org\nhttps://\nhttps://b.org\n# mine");
    EXPECT_EQ(links.waiting(1), std::set<std::string>{"https://b.org"});
    EXPECT_EQ(
        list("https://a.org\nhttps://b.org\nhttps://c.org\nhttps://d.org", ListFormat::links).waiting(2),
        (std::set<std::string>{"https://c.org", "https://d.org"}));
}

TEST(OptionList, FormatsWithoutTheirReaderReadNothing) {
    // With no readers at all, a site line becomes an unreadable entry instead of failing the whole
    // list, and a typed site is refused with the same problem.
    const OptionList sites("a = https://example.org", ListFormat::sites, now, lisbon, {});
    ASSERT_EQ(sites.entries.size(), 1u);
    EXPECT_EQ(sites.entries[0].problem, ListProblem{Kind::notAnAddress});
    EXPECT_EQ(sites.check({.value = "https://example.org"}, 10, now, lisbon, {}),
              std::unexpected(ListProblem{Kind::notAnAddress}));
}

TEST(OptionList, CheckingTypedItems) {
    const auto links = list("https://a.org\nhttp://old.org", ListFormat::links);
    const auto countdowns = list("2026-12-24 Trip", ListFormat::countdowns);
    const auto checkins = list("", ListFormat::checkins);
    const auto rates = list("", ListFormat::rates);
    const auto flights = list("", ListFormat::flights);
    const auto words = list("", ListFormat::words);
    // The table holds the lists by reference, so the lists above must outlive it.
    const struct {
        const char* what;
        const OptionList& list;
        ListInput input;
        std::variant<std::string, ListProblem> result; // the stored line, or the problem
        // The first cases show the order of the checks: an empty value is reported even on a full
        // list. The links list holds one readable and one unreadable line, so it is full at a
        // limit of 1 and has room at 2. The full problem carries the limit as its number.
        int limit = 30;
    } cases[] = {
        {"an empty value on a full list", links, {.value = " \n "}, ListProblem{Kind::empty}, 1},
        {"a full list", links, {.value = "https://c.org"}, ListProblem{Kind::full, 1}, 1},
        {"unreadable lines do not fill it", links, {.value = "https://c.org"}, "https://c.org", 2},
        {"a duplicate", links, {.value = "https://a.org"}, ListProblem{Kind::duplicate}},
        {"an unreadable line is no duplicate",
         links,
         {.value = "http://old.org"},
         ListProblem{Kind::plainHTTP}},
        {"line breaks join", links, {.value = "https://c.org/\n"}, "https://c.org/"},
        {"a check-in", checkins, {.name = "Water", .minuteOfDay = 545}, "09:05 Water"},
        {"a check-in at 24:00", checkins, {.name = "Water", .minuteOfDay = 1440}, ListProblem{Kind::noTime}},
        {"a check-in before midnight",
         checkins,
         {.name = "Water", .minuteOfDay = -1},
         ListProblem{Kind::noTime}},
        {"a check-in without a name", checkins, {.minuteOfDay = 60}, ListProblem{Kind::empty}},
        {"a countdown today", countdowns, {.name = "Party", .date = day(18)}, "2026-12-18 Party"},
        {"a countdown yesterday",
         countdowns,
         {.name = "Party", .date = day(17)},
         ListProblem{Kind::pastDate}},
        {"a countdown without a day", countdowns, {.name = "Party"}, ListProblem{Kind::noDate}},
        {"the same countdown", countdowns, {.name = "Trip", .date = day(24)}, ListProblem{Kind::duplicate}},
        {"a name may hold a colon here",
         countdowns,
         {.name = "Trip: Porto", .date = day(24)},
         "2026-12-24 Trip: Porto"},
        {"a name too long",
         countdowns,
         {.name = std::string(41, 'n'), .date = day(24)},
         ListProblem{Kind::badName}},
        {"rates", rates, {.value = "eur", .other = "usd"}, "EUR USD"},
        {"the same currency", rates, {.value = "eur", .other = "EUR"}, ListProblem{Kind::sameCurrency}},
        {"a four-letter code", rates, {.value = "euro", .other = "usd"}, ListProblem{Kind::badCurrency}},
        {"no such currency", rates, {.value = "abc", .other = "usd"}, ListProblem{Kind::badCurrency}},
        {"one currency", rates, {.value = "eur"}, ListProblem{Kind::empty}},
        {"a flight without its reader",
         flights,
         {.value = "tp 1 23", .date = day(20)},
         ListProblem{Kind::badFlightNumber}},
        {"a flight without a day", flights, {.value = "TP123"}, ListProblem{Kind::noDate}},
        {"a word", words, {.value = "launch"}, "launch"},
        {"a word with a comma", words, {.value = "a,b"}, ListProblem{Kind::badWord}},
        {"a word too long", words, {.value = std::string(41, 'w')}, ListProblem{Kind::badWord}},
    };
    // A refused item is compared as a whole problem, including its number, so a wrong limit in the
    // full case would fail too.
    for (const auto& c : cases) {
        const auto result = check(c.list, c.input, c.limit);
        if (const auto* line = std::get_if<std::string>(&c.result)) {
            ASSERT_TRUE(result) << c.what;
            EXPECT_EQ(result->line, *line) << c.what;
        } else {
            EXPECT_EQ(result, std::unexpected(std::get<ListProblem>(c.result))) << c.what;
        }
    }
    // The stored line keeps a plain space between the codes, while the value meant for display has
    // the arrow.
    EXPECT_EQ(check(rates, {.value = "eur", .other = "usd"})->value, "EUR \u2192 USD");
}

TEST(OptionList, NamesThatReadBackDifferentlyAreRefused) {
    // The stand-in check-in reader takes the first five characters as the time.
    const auto checkins = list("", ListFormat::checkins);
    // A name of blanks counts as empty, just like a missing one.
    EXPECT_EQ(check(checkins, {.name = "  ", .minuteOfDay = 60}), std::unexpected(ListProblem{Kind::empty}));
    ListReaders shifty = readers();
    // This reader answers the 25th whatever the line says. The item typed for the 24th then reads
    // back as another day, and check must refuse it although the name matches. This keeps an item
    // from being stored that would later turn into a different one.
    shifty.countdowns = [](std::string_view, core::Date, const core::Calendar&) -> LineReading {
        return ReadLine{"x", "Trip", "", day(25), {}};
    };
    const OptionList countdowns("", ListFormat::countdowns, now, lisbon, shifty);
    EXPECT_EQ(countdowns.check({.name = "Trip", .date = day(24)}, 20, now, lisbon, shifty),
              std::unexpected(ListProblem{Kind::badName}));
}

TEST(OptionList, EditingKeepsOrderAndIds) {
    auto words = list("a, b, c", ListFormat::words);
    // Removing an unknown id changes nothing. Removing a known one returns the entry with its old
    // position, which is what an undo needs to put it back.
    EXPECT_EQ(words.remove("x"), std::nullopt);
    EXPECT_EQ(words.entries.size(), 3u);
    const auto removed = words.remove("b");
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->second, 1u);
    // Positions outside the list are pulled to its ends: 99 appends to "a, c" and -3 puts the
    // entry in front. insert does not look for repeats, so b ends up in the list twice.
    words.insert(removed->first, 99);
    EXPECT_EQ(words.stored(), "a, c, b");
    words.insert(removed->first, -3);
    EXPECT_EQ(words.stored(), "b, a, c, b");
}

TEST(OptionList, DaysAndNames) {
    EXPECT_EQ(OptionList::dayDate("2026-12-24", lisbon), lisbon.date(2026, 12, 24));
    // Empty parts between hyphens are skipped, so stray hyphens do no harm, but three numbers must
    // remain.
    EXPECT_EQ(OptionList::dayDate("-2026--12-24-", lisbon), lisbon.date(2026, 12, 24));
    EXPECT_EQ(OptionList::dayDate("2026-12", lisbon), std::nullopt);
    EXPECT_EQ(OptionList::dayDate("2026-Dec-24", lisbon), std::nullopt);
    EXPECT_EQ(OptionList::dayDate("2026-13-01", lisbon), std::nullopt);
    // The year is too large for a 32-bit number and must give nullopt, not a wrapped year.
    EXPECT_EQ(OptionList::dayDate("99999999999-1-1", lisbon), std::nullopt);
    // Clocks in Lisbon go forward on this night, half an hour after the given time. The day must
    // still be written as the 29th.
    EXPECT_EQ(OptionList::day(*lisbon.date(2026, 3, 29, 0, 30), lisbon), "2026-03-29");

    // The two flags are the expected results for the loose and the strict check. Both refuse more
    // than 40 characters and line breaks, U+2029 included. Only the strict one also refuses "=",
    // "/", ":" and a leading "#".
    const std::tuple<std::string, bool, bool> names[] = {
        {"Home", true, true},
        {std::string(40, 'n'), true, true},
        {std::string(41, 'n'), false, false},
        {"a=b", true, false},
        {"a/b", true, false},
        {"a:b", true, false},
        {"#a", true, false},
        {"a\nb", false, false},
        {"a\u2029b", false, false},
        {"\u00E9t\u00E9", true, true},
    };
    for (const auto& [name, loose, strict] : names) {
        EXPECT_EQ(OptionList::nameFits(name, false), loose) << name;
        EXPECT_EQ(OptionList::nameFits(name, true), strict) << name;
    }
    EXPECT_EQ(hasName(ListFormat::countdowns), true);
    EXPECT_EQ(hasName(ListFormat::rates), false);
    EXPECT_EQ(limit(ListFormat::rates), 4);
}

} // namespace KOBBLE_TEST_UNIT
