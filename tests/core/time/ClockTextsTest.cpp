/*
 * Checks how a clock time is written for a language, an hour cycle and a time zone. Two fixed
 * instants are formatted through ClockTexts values that differ in those three settings, and the
 * exact characters are compared, including the narrow no-break space before some day-period marks.
 * The last case leaves out the language and the hours, which then come from the program-wide
 * ClockStyle.
 */
#include "core/time/ClockTexts.hpp"

#include "core/fixtures/HeldClockStyle.hpp"

#include <gtest/gtest.h>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

// Dereferences the result unchecked, so the zone name must be one that is known.
Calendar inZone(const char* zone) { return *Calendar::inTimeZone(zone); }

// 2027-03-09 16:05 and 09:41 in Berlin (UTC+1 then).
const Date afternoon = Date::fromSeconds(1'804'604'700);
const Date morning = Date::fromSeconds(1'804'581'660);

TEST(ClockTexts, ATimeFollowsTheLanguageAndTheDesktopsHourCycle) {
    struct Case {
        const char* locale;
        HourCycle hours;
        Date at;
        const char* text;
    };
    // With regional hours the locale picks the cycle. A named cycle overrides that, but the locale
    // still decides the digits, the day-period mark and its place.
    const Case cases[] = {
        {"en", HourCycle::regional, afternoon, "4:05\u202fPM"},
        {"en-GB", HourCycle::regional, afternoon, "16:05"},
        {"en", HourCycle::twentyFour, afternoon, "16:05"},
        {"en-GB", HourCycle::twelve, afternoon, "4:05\u202fpm"},
        {"en", HourCycle::twentyFour, morning, "09:41"},
        {"de", HourCycle::regional, afternoon, "16:05"},
        {"de", HourCycle::twelve, afternoon, "4:05\u202fPM"},
        {"fr", HourCycle::regional, morning, "09:41"},
        {"ja", HourCycle::regional, afternoon, "16:05"},
        {"ja", HourCycle::twelve, afternoon, "午後4:05"},
        {"ko", HourCycle::regional, afternoon, "오후 4:05"},
        {"ko", HourCycle::twentyFour, afternoon, "16:05"},
        {"ar", HourCycle::twentyFour, morning, "٠٩:٤١"},
        {"hi", HourCycle::regional, afternoon, "4:05 pm"},
        {"pt-BR", HourCycle::twelve, morning, "9:41\u202fAM"},
    };
    for (const Case& c : cases) {
        const ClockTexts texts{.calendar = inZone("Europe/Berlin"), .locale = c.locale, .hours = c.hours};
        EXPECT_EQ(texts.time(c.at), c.text) << c.locale << " " << int(c.hours);
    }
}

TEST(ClockTexts, AWallClockTimeAndADateAndTimeSayTheHourAlike) {
    const ClockTexts twelve{.calendar = inZone("Europe/Berlin"), .locale = "de", .hours = HourCycle::twelve};
    EXPECT_EQ(twelve.timeOfDay(16, 5), twelve.time(afternoon));
    // The j in the skeleton stands for the preferred hour field, so the twelve-hour choice wins
    // over the German habit here too.
    EXPECT_EQ(twelve.withSkeleton(afternoon, "EEEjmm"), "Di. 4:05\u202fPM");
    // Tokyo is at UTC+9, so 15:05 UTC becomes 00:05 on the next day. That is why the date below is
    // Wednesday, March 10, though it is still Tuesday in Berlin.
    const ClockTexts own{.calendar = inZone("Asia/Tokyo"), .locale = "en"};
    EXPECT_EQ(own.time(afternoon), "12:05\u202fAM") << "on the wall clock of the calendar's zone";
    EXPECT_EQ(own.withSkeleton(afternoon, "EEEEdMMMjmm"), "Wednesday, Mar 10, 12:05\u202fAM");
}

TEST(ClockTexts, TheProgramsStyleIsWhatATextTakesWhenNoneIsNamed) {
    const test::HeldClockStyle held({.locale = "en", .hours = HourCycle::regional});
    EXPECT_EQ(ClockTexts{.calendar = inZone("Europe/Berlin")}.time(afternoon), "4:05\u202fPM");
    // A new ClockTexts is built after the change, so this does not show whether an existing one
    // would follow it.
    ClockStyle::setHours(HourCycle::twentyFour);
    EXPECT_EQ(ClockTexts{.calendar = inZone("Europe/Berlin")}.time(afternoon), "16:05");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
