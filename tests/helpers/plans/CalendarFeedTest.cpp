#include "helpers/plans/CalendarFeed.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <expected>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using Reason = CalendarFeed::Refusal::Reason;
using Kind = CalendarFeed::Kind;

const core::Date now = core::Date::fromSeconds(1797595200); // 18 December 2026, 12:00 UTC

const core::Calendar& berlin() {
    static const core::Calendar calendar = core::Calendar::inTimeZone("Europe/Berlin").value();
    return calendar;
}

std::string calendarOf(const std::vector<std::string>& events) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//School//Feed//EN\r\n";
    for (const auto& event : events) text += "BEGIN:VEVENT\r\n" + event + "END:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

std::string event(const std::string& uid, const std::string& start, const std::string& more = "") {
    return "UID:" + uid + "\r\nSUMMARY:Task " + uid + "\r\nDTSTART" + start + "\r\n" + more;
}

std::vector<std::string> uids(const CalendarFeed::Parsed& parsed) {
    std::vector<std::string> out;
    for (const auto& item : parsed.items) out.push_back(item.uid);
    return out;
}

CalendarFeed::Parsed parsed(const std::string& text, std::optional<Kind> kind = {}) {
    auto result = CalendarFeed::parse(text, kind, now, berlin());
    EXPECT_TRUE(result.has_value());
    return result.value_or(CalendarFeed::Parsed{});
}

TEST(CalendarFeed, TurnsWhatTheUserTypedIntoAnHttpsAddress) {
    using Problem = CalendarFeed::AddressProblem;
    const std::string longPath(2048 - std::string("https://x.org/").size(), 'a');
    const auto refused = [](Problem problem) { return std::unexpected(problem); };
    const struct {
        std::string typed;
        std::expected<std::string, Problem> address;
    } cases[] = {
        {"  webcal://school.example.org/Feed.ics \n", "https://school.example.org/Feed.ics"},
        {"WEBCALS://school.example.org/Feed.ics", "https://school.example.org/Feed.ics"},
        {"https://school.example.org/f.ics?user=7#top", "https://school.example.org/f.ics?user=7"},
        {"http://school.example.org/f.ics", refused(Problem::insecure)},
        {"http://127.0.0.1/feeds/school.ics", refused(Problem::insecure)},
        {"file:///home/me/school.ics", refused(Problem::localFile)},
        {"/home/me/school.ics", refused(Problem::localFile)},
        {"~/school.ics", refused(Problem::localFile)},
        {"ftp://school.example.org/f.ics", refused(Problem::notHttps)},
        {"school.example.org/f.ics", refused(Problem::notHttps)},
        {"https://intranet/f.ics", refused(Problem::bareHost)},
        {"https:///f.ics", refused(Problem::bareHost)},
        {"https://me:secret@school.example.org/f.ics", refused(Problem::userName)},
        {"https://school.example.org/a\nb.ics", refused(Problem::unreadable)},
        {"https://x.org/" + longPath, "https://x.org/" + longPath},
        {"https://x.org/" + longPath + "a", refused(Problem::tooLong)},
        // A bracket in the host reads as another host than the one typed.
        {"webcal://].", refused(Problem::unreadable)},
        {"https://a]b.c/xyz.ics", refused(Problem::unreadable)},
    };
    for (const auto& c : cases) EXPECT_EQ(CalendarFeed::address(c.typed), c.address) << c.typed;
}

TEST(CalendarFeed, TellsAnAssignmentFeedFromAnyOtherCalendar) {
    EXPECT_EQ(CalendarFeed::detect("https://lms.example.org/Feeds/Calendars/user_1.ics", ""), Kind::canvas);
    EXPECT_EQ(CalendarFeed::detect("https://x.example.org/a.ics", "UID:event-assignment-7"), Kind::canvas);
    EXPECT_EQ(CalendarFeed::detect("https://x.example.org/a.ics", "UID:event-7"), Kind::calendar);
}

TEST(CalendarFeed, ReadsAllDayZonedAndUtcStarts) {
    const auto feed = parsed(calendarOf({
        event("unknown-zone", ";TZID=Mars/Olympus:20261223T090000"),
        event("new-york", ";TZID=\"America/New_York\":20261222T090000"),
        event("utc", ":20261221T103000Z"),
        event("all-day", ";VALUE=DATE:20261220"),
    }));
    EXPECT_EQ(uids(feed), (std::vector<std::string>{"all-day", "utc", "new-york", "unknown-zone"}));
    const double dues[] = {1797807540, 1797849000, 1797948000, 1798012800};
    for (std::size_t i = 0; i < feed.items.size(); ++i)
        EXPECT_EQ(feed.items[i].due.secondsSince1970, dues[i]) << feed.items[i].uid;
}

TEST(CalendarFeed, KeepsOnlyUsableEventsInTheWindow) {
    const auto feed = parsed(calendarOf({
        event("weekly", ":20261221T100000Z", "RRULE:FREQ=WEEKLY;COUNT=10\r\n"),
        event("called-off", ":20261221T100000Z", "STATUS:cancelled\r\n"),
        event("confirmed", ":20261221T100000Z", "STATUS:CONFIRMED\r\n"),
        event("twice", ":20261101T100000Z"),
        event("twice", ":20261221T100000Z"),
        "SUMMARY:No id\r\nDTSTART:20261221T100000Z\r\n",
        "UID:no-summary\r\nDTSTART:20261221T100000Z\r\n",
        "UID:no-start\r\nSUMMARY:No start\r\n",
        event(std::string(201, 'u'), ":20261221T100000Z"),
        event("oldest-kept", ":20261215T120000Z"),
        event("too-old", ":20261215T115959Z"),
        event("latest-kept", ":20270815T120000Z"),
        event("too-late", ":20270815T120001Z"),
        "UID:blank\r\nSUMMARY: \\n \r\nDTSTART:20261221T100000Z\r\n",
    }));
    EXPECT_EQ(uids(feed), (std::vector<std::string>{"oldest-kept", "confirmed", "latest-kept"}));
}

TEST(CalendarFeed, AssignmentFeedsKeepOnlyAssignments) {
    const std::string text = calendarOf({
        event("event-assignment-1", ":20261221T100000Z", "RRULE:FREQ=DAILY;COUNT=2\r\n"),
        event("event-calendar-2", ":20261221T100000Z"),
    });
    EXPECT_EQ(uids(parsed(text)), (std::vector<std::string>{"event-assignment-1"}));
    EXPECT_EQ(parsed(text).kind, Kind::canvas);
    EXPECT_EQ(uids(parsed(text, Kind::calendar)), (std::vector<std::string>{"event-calendar-2"}));
}

TEST(CalendarFeed, CleansTitlesAndFindsTheCourse) {
    const struct {
        std::string lines;
        std::string title;
        std::optional<std::string> course;
    } cases[] = {
        {"SUMMARY:Essay on\r\n  rivers [GEO 2]\r\n", "Essay on rivers", "GEO 2"},
        {"SUMMARY:Read\\, then write\\nnotes\r\n", "Read, then write notes", std::nullopt},
        {"SUMMARY:[ENG 1]\r\n", "[ENG 1]", std::nullopt},
        {"SUMMARY:Lab report Is Due\r\nCATEGORIES:,, Chemistry ,Bio\r\n", "Lab report", "Chemistry"},
        // Bidirectional overrides and other control characters could disguise what a pet says.
        {"SUMMARY:Pay \u202Efee\u200B\x07 now\r\n", "Pay fee now", std::nullopt},
        {"SUMMARY:" + std::string(130, 'x') + "\r\n", std::string(120, 'x'), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto feed = parsed(calendarOf({"UID:a\r\nDTSTART:20261221T100000Z\r\n" + c.lines}));
        ASSERT_EQ(feed.items.size(), 1u) << c.lines;
        EXPECT_EQ(feed.items[0].title, c.title) << c.lines;
        EXPECT_EQ(feed.items[0].course, c.course) << c.lines;
    }
    const auto assignment = parsed(calendarOf({"UID:event-assignment-1\r\nDTSTART:20261221T100000Z\r\n"
                                               "SUMMARY:Lab report is due\r\n"}));
    ASSERT_EQ(assignment.items.size(), 1u);
    EXPECT_EQ(assignment.items[0].title, "Lab report is due");
}

// A term's homework calendar as a calendar program exports it: a zone definition, a weekly series
// with one instance moved, an all-day event, a folded title, an alarm, a zone named the way
// another program names it, a cancelled event, a to-do, and a title hiding a direction override.
TEST(CalendarFeed, ReadsAnExportedSchoolCalendar) {
    std::ifstream file(std::string(KOBBLE_SOURCE_DIR) + "/tests/helpers/plans/feeds/school-term.ics", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(text.empty());
    const auto london = core::Calendar::inTimeZone("Europe/London").value();
    const auto feed = CalendarFeed::parse(text, {}, now, london);
    ASSERT_TRUE(feed.has_value());
    EXPECT_EQ(feed->kind, Kind::calendar);
    const auto at = [](double seconds) { return core::Date::fromSeconds(seconds); };
    const std::vector<CalendarFeed::Item> expected{
        {"quiz-6@riverside.example.org", "Quiz, chapter 2", std::nullopt, at(1797665400), std::nullopt},
        // The series itself recurs and is passed over; its moved instance is a dated event of its own.
        {"maths-weekly@riverside.example.org", "Maths worksheet (moved)", std::nullopt, at(1797843600), std::nullopt},
        {"project-1@riverside.example.org", "Project poster", "ART 7", at(1797983940), std::nullopt}, // 23:59 in London
        {"essay-3@riverside.example.org", "Essay on the water cycle", "GEO", at(1798012800),
         "https://riverside.example.org/work/essay-3"}, // 09:00 in Berlin
        {"lab-4@riverside.example.org", "Lab report", "Chemistry", at(1798120800), std::nullopt}, // an unknown zone: London's
    };
    EXPECT_EQ(feed->items, expected);
}

TEST(CalendarFeed, TakesOnlyHttpsLinks) {
    const auto feed = parsed(calendarOf({
        event("a", ":20261221T100000Z", "URL:https://lms.example.org/a/1\r\n"),
        event("b", ":20261221T110000Z", "URL:http://lms.example.org/a/2\r\n"),
        event("c", ":20261221T120000Z", "URL:javascript:alert(1)\r\n"),
        event("d", ":20261221T130000Z", "URL:https://].\r\n"),
        event("e", ":20261221T140000Z", "URL:https://lms]example.org/a/5\r\n"),
    }));
    ASSERT_EQ(feed.items.size(), 5u);
    EXPECT_EQ(feed.items[0].link, "https://lms.example.org/a/1");
    for (std::size_t i = 1; i < feed.items.size(); ++i)
        EXPECT_EQ(feed.items[i].link, std::nullopt) << feed.items[i].uid;
}

TEST(CalendarFeed, RefusesAWholeFileWithAReason) {
    const std::string good = event("good", ":20261221T100000Z");
    const std::string whole = calendarOf({good, event("later", ":20261222T100000Z")});
    // libical would read up to the NUL only: the first calendar, and not the second.
    const std::string withNul = calendarOf({good}) + std::string(1, '\0') + calendarOf({event("later", ":20261222T100000Z")});
    std::string nested;
    for (int i = 0; i < 20; ++i) nested = "BEGIN:VALARM\r\n" + nested + "END:VALARM\r\n";
    const struct {
        std::string text;
        Reason reason;
        std::string uid;
    } cases[] = {
        {"BEGIN:VEVENT\r\nEND:VEVENT\r\n", Reason::notCalendar, ""},
        // A download cut off part way, inside an event or before the calendar's end.
        {whole.substr(0, whole.find("SUMMARY:Task later")), Reason::notCalendar, ""},
        {whole.substr(0, whole.find("END:VCALENDAR")), Reason::notCalendar, ""},
        {withNul, Reason::notCalendar, ""},
        // Components nested deeper than any calendar program writes them.
        {calendarOf({good, event("deep", ":20261222T100000Z", nested)}), Reason::notCalendar, ""},
        {calendarOf({good, event("every-second", ":20261221T100000Z", "RRULE:FREQ=SECONDLY\r\n")}),
         Reason::absurdRecurrence, "every-second"},
        {calendarOf({good, event("nonsense", ":20261221T100000Z", "RRULE:FOO=BAR\r\n")}),
         Reason::absurdRecurrence, "nonsense"},
    };
    for (const auto& c : cases) {
        const auto result = CalendarFeed::parse(c.text, {}, now, berlin());
        ASSERT_FALSE(result.has_value()) << c.text;
        EXPECT_EQ(result.error(), (CalendarFeed::Refusal{c.reason, c.uid})) << c.text;
    }
}

TEST(CalendarFeed, SkipsAnEventWhoseStartCannotBeReadAndReadsTheRest) {
    const std::string text = calendarOf({
        event("good", ":20261221T100000Z"),
        event("short-time", ":20261221T1030"),
        event("month-13", ":20261321T103000Z"),
        event("day-32", ";VALUE=DATE:20261232"),
        event("hour-25", ":20261221T250000"),
        event("no-30-february", ";VALUE=DATE:20270230"),
        event("later", ":20261222T100000Z"),
    });
    EXPECT_EQ(uids(parsed(text)), (std::vector<std::string>{"good", "later"}));
}

// A calendar padded with unknown properties, which readers pass over, to exactly `bytes`.
std::string calendarOfSize(std::size_t bytes) {
    const std::string tail = "END:VEVENT\r\nEND:VCALENDAR\r\n";
    std::string text = calendarOf({event("big", ":20261221T100000Z")});
    text.resize(text.size() - tail.size());
    const std::string line = "X-PAD:" + std::string(64, 'x') + "\r\n";
    while (text.size() + line.size() * 2 + tail.size() < bytes) text += line;
    text += "X-PAD:" + std::string(bytes - text.size() - tail.size() - 8, 'x') + "\r\n";
    return text + tail;
}

TEST(CalendarFeed, ReadsUpToTheSizeLimitAndNoFurther) {
    EXPECT_EQ(uids(parsed(calendarOfSize(CalendarFeed::maxBytes))), (std::vector<std::string>{"big"}));
    const auto over = CalendarFeed::parse(calendarOfSize(CalendarFeed::maxBytes + 1), {}, now, berlin());
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error().reason, Reason::tooLarge);
}

TEST(CalendarFeed, KeepsTheFirstItemsInFileOrderThenSortsThem) {
    std::vector<std::string> events;
    for (int i = 0; i < 410; ++i) { // later in the file means earlier in time
        char start[32];
        std::snprintf(start, sizeof start, ":20261221T%02d%02d00Z", (409 - i) / 60, (409 - i) % 60);
        events.push_back(event("e" + std::to_string(i), start));
    }
    const auto feed = parsed(calendarOf(events));
    ASSERT_EQ(feed.items.size(), CalendarFeed::maxItems);
    EXPECT_TRUE(std::ranges::is_sorted(feed.items, {}, &CalendarFeed::Item::due));
    EXPECT_TRUE(std::ranges::none_of(feed.items, [](const auto& item) { return item.uid == "e400"; }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
