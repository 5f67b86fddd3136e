/*
 * Checks the plain value functions behind small parts of the interface: trust meters, mood and
 * relationship colours, avatar rings and two wordings of elapsed time. Each call takes its input
 * and returns a result with no window involved, and both time functions get their "now" as an
 * argument, so the tables do not depend on the clock. The cases sit on the borders where rounding,
 * clamping or a change of unit decides the result.
 */
#include "ui/fixtures/IcuLocale.hpp"
#include "ui/kit/Components.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(Components, TrustStepsRoundHalvesUpAndTakeTheirToneFromTheTrustItself) {
    struct Case {
        double trust;
        int filled;
        std::string_view tone;
    };
    // 6.5 and 7 both fill seven steps yet differ in tone, so the tone has to be picked before
    // rounding. Values outside 0 to 10 are clamped, and NaN counts as 0.
    const Case cases[] = {{3.5, 4, "danger"},  {6.5, 7, "primary"}, {7, 7, "toggleOn"}, {0.4, 0, "danger"},
                          {10, 10, "toggleOn"}, {14, 10, "toggleOn"}, {-2, 0, "danger"},
                          {std::numeric_limits<double>::quiet_NaN(), 0, "danger"}};
    for (const auto& c : cases) {
        const TrustSteps steps = trustSteps(c.trust);
        EXPECT_EQ(steps.filled, c.filled) << c.trust;
        EXPECT_EQ(steps.tone, c.tone) << c.trust;
    }
}

TEST(Components, MoodsChipsAndRings) {
    EXPECT_EQ(moodStyle(core::Mood::love).feeling, "Smitten");
    EXPECT_EQ(moodStyle(core::Mood::angry).chipBG, moodStyle(core::Mood::sus).chipBG);
    EXPECT_NE(moodStyle(core::Mood::angry).ring, moodStyle(core::Mood::sus).ring);
    EXPECT_EQ(avatarRingWidth(40), 2);
    // The width is not simply proportional: at the ratio of 3.5 to 100, a size of 40 would get
    // 1.4, not the 2 expected above.
    EXPECT_DOUBLE_EQ(avatarRingWidth(100), 3.5);
    EXPECT_EQ(relationshipChip("no such label").bg, render::RGB::opaque(0xF1EEF4));
    EXPECT_EQ(relationshipChip("no such label").fg, render::RGB::opaque(0x4A4552));
}

TEST(Components, RelativeAgeInOneShortUnit) {
    const test::IcuLocale english("en_US");
    const core::Date now = core::Date::fromSeconds(1'000'000);
    struct Case {
        double ago;
        std::string text;
    };
    // The unit is picked from the raw seconds and the count rounded afterwards: 3599 s is still
    // under an hour, so 59.98 minutes read "60 min", and 5400 s is 1.5 hours, read as "2 hr". A
    // time in the future reads "now".
    const Case cases[] = {{59, "now"},       {-30, "now"},       {60, "1 min"},   {3599, "60 min"},
                          {3600, "1 hr"},     {86399, "24 hr"},   {86400, "1 day"}, {90 * 60, "2 hr"}};
    for (const auto& c : cases) EXPECT_EQ(relativeAge(now.adding(-c.ago), now), c.text) << c.ago;
}

TEST(Components, RelativeDateSpellsOutTheLargestWholeUnitAndNamesTheDay) {
    const test::IcuLocale english("en_US");
    const core::Date now = core::Date::fromSeconds(1'000'000'000);
    struct Case {
        double ago;
        std::string text;
    };
    // Here counts are cut, not rounded: 2 h 59 min stays "2 hours ago", unlike the short form. A
    // negative `ago` puts the date after now and reads "in 2 days".
    const Case cases[] = {{0, "now"},
                          {0.4, "now"},
                          {30, "30 seconds ago"},
                          {61, "1 minute ago"},
                          {2 * 3600 + 59 * 60, "2 hours ago"},
                          {30 * 3600, "yesterday"},
                          {3 * 86400, "3 days ago"},
                          {8 * 86400, "last week"},
                          {40 * 86400, "last month"},
                          {800 * 86400, "2 years ago"},
                          {-2 * 86400, "in 2 days"}};
    for (const auto& c : cases) EXPECT_EQ(relativeDate(now.adding(-c.ago), now), c.text) << c.ago;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
