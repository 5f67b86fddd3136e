/*
 * Checks how countdown lines are read and when they are spoken. splitDate takes one line apart,
 * items applies it to a whole list and settles the year, and a pass of the rule turns the due
 * entries into alerts. The passes start from Friday, December 18, 2026, so the expected numbers of
 * days are counted from there. Order matters in the last test, where a name said once stays silent
 * for the rest of that day.
 */
#include "helpers/rules/habits/CountdownRule.hpp"

#include "helpers/fixtures/RuleFixture.hpp"
#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// A fixed zone keeps the expected days the same on every machine.
core::Calendar utcCalendar() {
    return *core::Calendar::inTimeZone("UTC");
}

// The result is dereferenced without a check, so pass only dates that exist.
core::Date day(int year, int month, int dayOfMonth) {
    return *utcCalendar().date(year, month, dayOfMonth);
}

// The days left take the language's forms: Russian "3 дня" and "7 дней", Arabic's dual.
TEST(CountdownRule, TheDaysLeftReadInTheLanguagesForms) {
    // dayOfPass counts from December 18: 4 gives the 22nd, three days before the 25th, 0 gives
    // seven days and 5 gives two.
    const struct {
        const char* language;
        int dayOfPass;
        const char* title;
    } cases[] = {{"ru", 4, "Holiday — через 3 дня"}, {"ru", 0, "Holiday — через 7 дней"}, {"ar", 5, "Holiday بعد يومين"}};
    for (const auto& c : cases) {
        const content::test::ShippedLanguage shown(c.language);
        RuleFixture countdown(std::make_unique<CountdownRule>());
        countdown.options = {{"at", "09:00"}, {"items", "Holiday Dec 25"}};
        const auto alerts = countdown.pass(clock(9, 0, 0, c.dayOfPass));
        ASSERT_EQ(alerts.size(), 1U) << c.language << " " << c.dayOfPass;
        EXPECT_EQ(alerts[0].card.title, c.title) << c.language << " " << c.dayOfPass;
    }
}

TEST(CountdownRule, SplitsTheFirstDateFromTheName) {
    using Countdown = CountdownRule::Countdown;
    // June 12 stays in 2026 although it has passed by December 18, because splitDate takes the
    // current year and leaves the move to next year to items. The first date is cut out and the
    // rest kept as it is, hence the double space in "Exams  then 9 July". A line without a name or
    // with an impossible date gives nothing, and a name is cut to forty characters.
    const struct {
        std::string line;
        std::optional<Countdown> countdown;
    } cases[] = {
        {"Holiday June 12", Countdown{"Holiday", day(2026, 6, 12)}},
        {"12th of June: Holiday", Countdown{"Holiday", day(2026, 6, 12)}},
        {"Wedding - Sep 5th, 2027", Countdown{"Wedding", day(2027, 9, 5)}},
        {"Launch · 2027-02-01", Countdown{"Launch", day(2027, 2, 1)}},
        {"Exams 3 July then 9 July", Countdown{"Exams  then 9 July", day(2026, 7, 3)}},
        {"June 12", std::nullopt},
        {"Holiday soon", std::nullopt},
        {"Leap Feb 30", std::nullopt},
        {"A countdown whose name runs past forty characters Dec 25",
         Countdown{"A countdown whose name runs past forty c", day(2026, 12, 25)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountdownRule::splitDate(c.line, clock(9, 0), utcCalendar()), c.countdown) << c.line;
}

TEST(CountdownRule, APassedDateWithoutItsYearCountsTowardNextYear) {
    // Yesterday's date moves on to 2027 for Birthday, but Gig names its year and keeps it. Today's
    // date counts as not yet passed. Blank lines and lines without a date are skipped.
    const auto countdowns = CountdownRule::items(
        "Birthday Dec 17\nGig Dec 17 2026\r\n\nno date\nParty Dec 18", clock(9, 0), utcCalendar());
    EXPECT_EQ(countdowns, (std::vector<CountdownRule::Countdown>{{"Birthday", day(2027, 12, 17)},
                                                                 {"Gig", day(2026, 12, 17)},
                                                                 {"Party", day(2026, 12, 18)}}));
}

TEST(CountdownRule, SaysMilestoneDaysAtMostTwoAPassAndEachNameOnceADay) {
    RuleFixture countdown(std::make_unique<CountdownRule>());
    // On December 18 the first Gig is five days off, which is no milestone, and the last one has
    // passed. Holiday at seven days, Party today and Trip tomorrow are due, one more than a pass
    // may say, so the first two in list order win.
    countdown.options = {
        {"at", "09:00"},
        {"items", "Gig Dec 23\nHoliday Dec 25\nParty 18 December\nTrip 2026-12-19\nGig Dec 17 2026"}};
    EXPECT_TRUE(countdown.pass(clock(8, 59)).empty()) << "before the chosen time";
    countdown.snapshot.idleSeconds = 120;
    EXPECT_TRUE(countdown.pass(clock(9, 0)).empty()) << "away";
    countdown.snapshot.idleSeconds = 0;

    const auto alerts = countdown.pass(clock(9, 0));
    ASSERT_EQ(keysOf(alerts),
              (std::vector<std::string>{"countdown-Holiday-2026-12-18", "countdown-Party-2026-12-18"}));
    EXPECT_EQ(alerts[0].card.title, "Holiday in 7 days");
    EXPECT_EQ(alerts[0].card.body, "Friday, December 25, 2026");
    EXPECT_EQ(alerts[0].params, (TextMap{{"name", "Holiday"}, {"days", "7"}}));
    EXPECT_EQ(alerts[0].urgency, Urgency::low);
    EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 21600);
    EXPECT_EQ(alerts[1].card.title, "Party is today!");
    EXPECT_EQ(alerts[1].urgency, Urgency::normal);
    EXPECT_TRUE(countdown.pass(clock(12, 0)).empty()) << "the third waits for no later pass today";

    // Trip was dropped yesterday at one day left and speaks now because its own day has come.
    // Holiday, at six days, is silent.
    const auto tomorrow = countdown.pass(clock(20, 59, 0, 1));
    ASSERT_EQ(keysOf(tomorrow), (std::vector<std::string>{"countdown-Trip-2026-12-19"}));
    EXPECT_EQ(tomorrow[0].card.title, "Trip is today!");
    countdown.options["items"] = "Holiday Dec 25";
    EXPECT_TRUE(countdown.pass(clock(21, 0, 0, 4)).empty()) << "from 21:00 on";
    // The clock steps back a minute within the same day: only the hour had kept the pass at 21:00
    // silent, and that pass did not use up the day.
    EXPECT_EQ(countdown.pass(clock(20, 59, 0, 4)).at(0).card.title, "Holiday in 3 days");
    countdown.options["items"] = "Holiday Dec 25";
    EXPECT_EQ(countdown.pass(clock(9, 0, 0, 6)).at(0).card.title, "Holiday is tomorrow");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
