/*
 * Checks a calendar of events that take turns in blocks of 14 pet days: an event runs on day
 * indexes 0 to 7, then a gap follows until the next one starts. Instants are built from local
 * wall-clock fields and passed in together with the time zone calendar, because a pet day begins
 * at 04:00 local time and not at midnight. Most tests put questions to the same three-event
 * fixture, while altered catalogs and anchors cover short lists, impossible dates and daylight
 * saving. One test instead renders a sentence against the content folder on disk.
 */
#include "episodes/calendar/EventCalendar.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"
#include "episodes/fixtures/EventHousehold.hpp"
#include "episodes/record/Episode.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using fixtures::threeEvents;

struct LocalTime {
    int year, month, day, hour, minute;
};

// The optional date is dereferenced unchecked, so the fields must name a time that the calendar
// can form.
core::Date localTime(const core::Calendar& calendar, LocalTime t) {
    return *calendar.date(t.year, t.month, t.day, t.hour, t.minute);
}

const core::Calendar kUTC = *core::Calendar::inTimeZone("UTC");
// Block day 0 of this calendar is 11 October 2026, a Sunday. Tests that need another anchor or
// catalog build their own EventCalendar and leave this one as it is.
const EventCalendar kThree{threeEvents(), EventCalendar::householdAnchor};

// A rehearsal names its event inside the sentence in the reader's language, not in English.
TEST(EventCalendarTest, ARehearsalLineNamesTheShippedEventInTheReadersLanguage) {
    const std::filesystem::path folder = std::filesystem::path(KOBBLE_SOURCE_DIR) / "content";
    // This loads the real content folder of the source tree, so a renamed event or an edited
    // translation there can fail the test.
    const auto bundle = content::ContentBundle::load(folder, content::Translations::english(), nullptr);
    ASSERT_TRUE(bundle.has_value());
    // Keyed by event id, with the German fragment first and the Russian one second. The German
    // fragments include the words next to the name, so they pin the sentence around it as well.
    const std::map<std::string, std::pair<std::string, std::string>, std::less<>> expected{
        {"cookoff", {"wegen der Kochduell-Woche sehr", "«Кулинарный поединок»"}},
        {"sciencefair", {"wegen der Wissenschaftsmesse-Woche sehr", "«Научная ярмарка»"}},
        {"movieweek", {"wegen der Film-Woche sehr", "«Кино»"}},
        {"musicweek", {"wegen der Musik-Woche sehr", "«Музыка»"}},
    };
    const content::Translations de = content::Translations::load(folder, "de");
    const content::Translations ru = content::Translations::load(folder, "ru");
    // Both renders below share this German locale. The language of the sentence follows the
    // translations passed as the last argument, which is why the Russian text can still be
    // expected.
    static const brain::DisplayLocale locale{"de_DE", *core::Calendar::inTimeZone("UTC")};
    const std::string text = "{a} is very nervous about {event} and practised {act} in the mirror twelve times.";
    std::size_t seen = 0;
    for (const content::EventDefinition& event : bundle->events.events) {
        const auto want = expected.find(event.id);
        // Events outside the table are passed over, so content may gain events without touching
        // this test. The count after the loop catches a table entry that was not found.
        if (want == expected.end()) continue;
        ++seen;
        // The event parameter is the short name from the bundle loaded with English translations,
        // so the render has to translate the inserted value and not just the sentence around it.
        const TemplateParams params{
            {"a", "Bo"}, {"act", "a routine"}, {"event", EventCalendar::ActiveEvent{.event = event}.shortName()}};
        EXPECT_NE(Episode::render(text, params, {}, locale, de).find(want->second.first), std::string::npos)
            << Episode::render(text, params, {}, locale, de);
        EXPECT_NE(Episode::render(text, params, {}, locale, ru).find(want->second.second), std::string::npos)
            << Episode::render(text, params, {}, locale, ru);
    }
    EXPECT_EQ(seen, expected.size()) << "every event of the table ships";
}

TEST(EventCalendarTest, RotationAcrossTheBlocks) {
    struct Case {
        LocalTime at;
        const char* event; // nullptr: no event
        int dayIndex;
        // Compared only when an event is expected, so the rows without one leave it empty.
        LocalTime start;
    };
    // The day index is the block day modulo 14, and 8 to 13 are the gap. For 25 October the block
    // day is 14, so block 1 starts with "b" at index 0. Before the anchor the division must round
    // down: 4 October is block day -7, which is block -1 with index 7, and block -1 modulo 3 is 2,
    // so "c" runs.
    const Case cases[] = {
        {{2026, 10, 11, 3, 59}, nullptr, 0, {}}, // still 10 October's pet day: block day -1
        {{2026, 10, 11, 4, 0}, "a", 0, {2026, 10, 11, 4, 0}},
        {{2026, 10, 16, 12, 0}, "a", 5, {2026, 10, 11, 4, 0}},
        {{2026, 10, 17, 12, 0}, "a", 6, {2026, 10, 11, 4, 0}},
        {{2026, 10, 18, 10, 0}, "a", 7, {2026, 10, 11, 4, 0}},
        {{2026, 10, 19, 3, 59}, "a", 7, {2026, 10, 11, 4, 0}},
        {{2026, 10, 19, 4, 0}, nullptr, 0, {}},
        {{2026, 10, 22, 12, 0}, nullptr, 0, {}},
        {{2026, 10, 25, 3, 59}, nullptr, 0, {}},
        {{2026, 10, 25, 4, 0}, "b", 0, {2026, 10, 25, 4, 0}},
        {{2026, 11, 8, 4, 0}, "c", 0, {2026, 11, 8, 4, 0}},
        {{2026, 11, 22, 4, 0}, "a", 0, {2026, 11, 22, 4, 0}},
        // Before the anchor the rotation runs backwards.
        {{2026, 10, 4, 10, 0}, "c", 7, {2026, 9, 27, 4, 0}},
        {{2026, 9, 20, 10, 0}, "b", 7, {2026, 9, 13, 4, 0}},
        {{2026, 9, 21, 10, 0}, nullptr, 0, {}},
        {{2026, 9, 13, 10, 0}, "b", 0, {2026, 9, 13, 4, 0}},
    };
    for (const Case& c : cases) {
        const auto running = kThree.active(localTime(kUTC, c.at), kUTC);
        SCOPED_TRACE(::testing::PrintToString(std::vector{c.at.month, c.at.day, c.at.hour, c.at.minute}));
        if (!c.event) {
            EXPECT_FALSE(running.has_value());
            continue;
        }
        ASSERT_TRUE(running.has_value());
        EXPECT_EQ(running->event.id, c.event);
        EXPECT_EQ(running->dayIndex, c.dayIndex);
        EXPECT_EQ(running->start, localTime(kUTC, c.start));
        // The finale day is index 5 alone, while the finale counts as done on both remaining days,
        // 6 and 7.
        EXPECT_EQ(running->isFinaleDay(), c.dayIndex == 5);
        EXPECT_EQ(running->finaleDone(), c.dayIndex >= 6);
    }
}

TEST(EventCalendarTest, StartsStayAtFourAcrossDaylightSaving) {
    // Summer time ends in New York early on 1 November 2026, inside the second event.
    const core::Calendar newYork = *core::Calendar::inTimeZone("America/New_York");
    const auto alpha = kThree.active(localTime(newYork, {2026, 10, 12, 9, 0}), newYork);
    ASSERT_TRUE(alpha.has_value());
    // No clock change falls inside this event, so eight days of seconds after 04:00 on the 11th is
    // again 04:00.
    EXPECT_EQ(alpha->end(), localTime(newYork, {2026, 10, 19, 4, 0}));

    const auto beta = kThree.next(localTime(newYork, {2026, 10, 19, 10, 0}), newYork);
    ASSERT_TRUE(beta.has_value());
    EXPECT_EQ(beta->event.id, "b");
    EXPECT_EQ(beta->start, localTime(newYork, {2026, 10, 25, 4, 0}));
    // The end is eight days of seconds, not of calendar days.
    EXPECT_EQ(beta->end(), localTime(newYork, {2026, 11, 2, 3, 0}));
    // Noon on 1 November is day index 7, after the clocks went back, and it must still be traced
    // to the start on 25 October.
    EXPECT_EQ(kThree.active(localTime(newYork, {2026, 11, 1, 12, 0}), newYork)->start, beta->start);
    // Starts are counted in calendar days. Adding 14 times 86,400 seconds to 04:00 on 25 October
    // would give 03:00 here, because the block holds one extra hour.
    EXPECT_EQ(kThree.active(localTime(newYork, {2026, 11, 8, 4, 0}), newYork)->start,
              localTime(newYork, {2026, 11, 8, 4, 0}));
}

TEST(EventCalendarTest, NextLooksAtEveryPetDayAcrossDaylightSaving) {
    // Summer time starts in New York early on 8 March 2026, so the pet day of 7 March, on which an
    // event starts here, lasts 23 hours: probes 86,400 s apart from 03:59 step over it.
    const core::Calendar newYork = *core::Calendar::inTimeZone("America/New_York");
    const EventCalendar saturdays{threeEvents(), {2026, 3, 7}};
    // Such probes would fall at 03:59 on the 6th and the 7th and then at 04:59 on the 8th, which
    // are the pet days of the 5th, the 6th and the 8th. The start on the 7th would be missed.
    const auto next = saturdays.next(localTime(newYork, {2026, 3, 5, 3, 59}), newYork);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->event.id, "a");
    EXPECT_EQ(next->start, localTime(newYork, {2026, 3, 7, 4, 0}));
}

TEST(EventCalendarTest, NextSkipsTheGivenDay) {
    // The first instant lies on the very day "a" starts, and the second on the first day of the
    // gap. Both must lead to "b", since next considers only days after the given one.
    for (const LocalTime from : {LocalTime{2026, 10, 11, 10, 0}, LocalTime{2026, 10, 19, 10, 0}}) {
        const auto next = kThree.next(localTime(kUTC, from), kUTC);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->event.id, "b");
        EXPECT_EQ(next->dayIndex, 0);
        EXPECT_EQ(next->start, localTime(kUTC, {2026, 10, 25, 4, 0}));
    }
}

TEST(EventCalendarTest, LastEndedIsTheLatestEventPastItsLastDay) {
    struct Case {
        LocalTime at;
        const char* event;
        LocalTime start;
    };
    // An event has ended once its day index 7 is over, that is, at 04:00 eight days after its
    // start. On 26 October "b" is already running, yet "a" is still the latest one that ended.
    const Case cases[] = {
        {{2026, 10, 18, 12, 0}, "c", {2026, 9, 27, 4, 0}}, // a's last day: a has not ended
        {{2026, 10, 19, 4, 0}, "a", {2026, 10, 11, 4, 0}},
        {{2026, 10, 26, 12, 0}, "a", {2026, 10, 11, 4, 0}},
        {{2026, 11, 2, 4, 0}, "b", {2026, 10, 25, 4, 0}},
    };
    for (const Case& c : cases) {
        const auto ended = kThree.lastEnded(localTime(kUTC, c.at), kUTC);
        ASSERT_TRUE(ended.has_value());
        EXPECT_EQ(ended->event.id, c.event);
        EXPECT_EQ(ended->start, localTime(kUTC, c.start));
        // The result describes the event as of its last day, not as of the instant asked about.
        EXPECT_EQ(ended->dayIndex, EventCalendar::lastDayIndex);
    }
}

TEST(EventCalendarTest, RewardsComeFromTheEventOrTheWeekdayOfThePetDay) {
    struct Case {
        LocalTime at;
        // The last value is the day index when an event supplies the item, and the weekday
        // otherwise, where Monday is 1 and Saturday is 6.
        CheckInReward reward;
    };
    const Case cases[] = {
        {{2026, 10, 11, 12, 0}, {"Top hat", "a", 0}},      {{2026, 10, 16, 12, 0}, {"Alpha show", "a", 5}},
        {{2026, 10, 27, 12, 0}, {"b2", "b", 2}},           {{2026, 10, 20, 12, 0}, {"Tue", std::nullopt, 2}},
        {{2026, 10, 20, 2, 0}, {"Mon", std::nullopt, 1}}, // 02:00 Tuesday is still Monday
        {{2026, 10, 24, 23, 0}, {"Sat", std::nullopt, 6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kThree.reward(localTime(kUTC, c.at), kUTC), c.reward) << c.reward.item;
}

TEST(EventCalendarTest, EmptyAndShortListsGiveNoItemRatherThanFail) {
    const core::Date eventDay = localTime(kUTC, {2026, 10, 17, 12, 0}); // day index 6
    const core::Date plainDay = localTime(kUTC, {2026, 10, 20, 12, 0});

    content::EventCatalog noEvents = threeEvents();
    noEvents.events.clear();
    const EventCalendar withoutEvents(noEvents, EventCalendar::householdAnchor);
    EXPECT_FALSE(withoutEvents.active(eventDay, kUTC).has_value());
    EXPECT_FALSE(withoutEvents.next(eventDay, kUTC).has_value());
    EXPECT_FALSE(withoutEvents.lastEnded(eventDay, kUTC).has_value());
    // The same instant was day index 6 of "a" in the full catalog. Without events it falls back to
    // the everyday item of that Saturday.
    EXPECT_EQ(withoutEvents.reward(eventDay, kUTC), (CheckInReward{"Sat", std::nullopt, 6}));

    content::EventCatalog bare = noEvents;
    bare.everyday.clear();
    EXPECT_FALSE(EventCalendar(bare, EventCalendar::householdAnchor).reward(plainDay, kUTC).has_value());

    content::EventCatalog shortLists = threeEvents();
    // Six entries leave indexes 0 to 5, so the days past the end repeat the last item. The reward
    // still reports the real day index, 6 or 7, and not the index of the repeated entry.
    shortLists.events[0].calendar.resize(6);
    shortLists.events[1].calendar.clear();
    shortLists.everyday.resize(3);
    const EventCalendar shortened(shortLists, EventCalendar::householdAnchor);
    for (int day : {5, 6, 7}) {
        const core::Date at = localTime(kUTC, {2026, 10, 11 + day, 12, 0});
        EXPECT_EQ(shortened.reward(at, kUTC), (CheckInReward{"Alpha show", "a", day}));
    }
    const core::Date betaDay = localTime(kUTC, {2026, 10, 26, 12, 0});
    EXPECT_FALSE(shortened.active(betaDay, kUTC)->todaysEntry().has_value());
    // A running event with an empty list gives nothing at all; the everyday item does not step in
    // for it.
    EXPECT_FALSE(shortened.reward(betaDay, kUTC).has_value());
    // Tuesday is weekday 2: the three-item week wraps around to its last item.
    EXPECT_EQ(shortened.reward(plainDay, kUTC), (CheckInReward{"Tue", std::nullopt, 2}));
}

TEST(EventCalendarTest, AnAnchorTheCalendarCannotFormCountsFrom1970) {
    // Month 13 cannot be formed, so block day 0 becomes the pet day that holds the instant 0. That
    // is 31 December 1969, and 04:00 on 1 January opens the following pet day, hence index 1.
    const EventCalendar broken(threeEvents(), EventCalendar::Anchor{2026, 13, 40});
    const auto running = broken.active(core::Date{4 * 3600.0}, kUTC);
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(running->event.id, "a");
    EXPECT_EQ(running->dayIndex, 1); // midnight belongs to the last pet day of 1969
    EXPECT_EQ(running->start, core::Date{0});
}

TEST(EventCalendarTest, NamesAndItemKinds) {
    EventCalendar::ActiveEvent running{threeEvents().events[0], core::Date{0}, 0};
    EXPECT_EQ(running.shortName(), "Alpha");
    running.event.name = "Big Week Out Week";
    // Both occurrences of the word are dropped, not just the last one, while a longer word that
    // merely begins with it stays whole.
    EXPECT_EQ(running.shortName(), "Big Out");
    running.event.name = "Weekend";
    EXPECT_EQ(running.shortName(), "Weekend");

    struct Case {
        const char* item;
        bool rare;
        bool mystery;
    };
    // The rare check looks at a case-sensitive prefix, and nothing needs to follow it. The mystery
    // check compares the whole string, so one extra letter or another case makes a plain item.
    for (const Case& c : {Case{"rare:owl.gold", true, false}, Case{"rare:", true, false},
                          Case{"Rare:owl", false, false}, Case{"Mystery guest", false, true},
                          Case{"mystery guest", false, false}, Case{"Mystery guests", false, false}}) {
        const CheckInReward reward{c.item, std::nullopt, 0};
        EXPECT_EQ(reward.isRare(), c.rare) << c.item;
        EXPECT_EQ(reward.isMystery(), c.mystery) << c.item;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
