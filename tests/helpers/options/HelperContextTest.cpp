#include "helpers/options/HelperContext.hpp"

#include "content/catalogs/helpers/HelperDefinition.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;

const core::Calendar tokyo = *core::Calendar::inTimeZone("Asia/Tokyo");

content::HelperDefinition disk() {
    content::HelperDefinition made;
    made.id = "disk";
    made.urgency = "urgent; when under 1 GB";
    made.card = {"{left} left on {name}",
                 "{count, plural, one {# file} other {# files}} to clear",
                 {{"open", "Open {name}"}, {"later", "Later"}}};
    return made;
}

const content::HelperDefinition diskHelper = disk();

HelperContext context(core::Date now) {
    return HelperContext{.now = now, .calendar = tokyo, .definition = &diskHelper};
}

TEST(HelperContext, DayWeekAndMinuteKeysAreLocal) {
    const struct {
        int year, month, day, hour, minute;
        const char *dayKey, *weekKey, *weekday;
    } cases[] = {
        {2027, 1, 1, 0, 30, "2027-01-01", "2026-W53", "Fri"}, // the previous week-numbering year
        {2026, 12, 28, 23, 59, "2026-12-28", "2026-W53", "Mon"},
        {2025, 12, 29, 9, 0, "2025-12-29", "2026-W01", "Mon"}, // the next one
        {2026, 6, 7, 12, 0, "2026-06-07", "2026-W23", "Sun"},
    };
    for (const auto& c : cases) {
        const auto ctx = context(*tokyo.date(c.year, c.month, c.day, c.hour, c.minute));
        EXPECT_EQ(ctx.dayKey(), c.dayKey);
        EXPECT_EQ(ctx.weekKey(), c.weekKey) << c.dayKey;
        EXPECT_EQ(ctx.weekdayShort(), c.weekday) << c.dayKey;
        EXPECT_EQ(ctx.minuteOfDay(), c.hour * 60 + c.minute) << c.dayKey;
    }
}

TEST(HelperContext, MinutesUntilAndActivity) {
    auto ctx = context(core::Date::fromSeconds(1000));
    const std::pair<double, int> cases[] = {{89, 1}, {90, 2}, {29, 0}, {-600, 0}, {1e300, 1'000'000'000}};
    for (const auto& [ahead, minutes] : cases)
        EXPECT_EQ(ctx.minutes(ctx.now.adding(ahead)), minutes) << ahead;
    ctx.snapshot.idleSeconds = 120;
    EXPECT_FALSE(ctx.active(120));
    EXPECT_TRUE(ctx.active(120.5));
}

TEST(HelperContext, CardFillsTheTemplate) {
    const auto ctx = context(core::Date::fromSeconds(0));
    const auto card = ctx.card({{"left", "2 GB"}, {"name", "Home"}, {"count", "1"}},
                               {{"open", "file:///home"}, {"missing", "https://x"}}, {}, "Disk");
    EXPECT_EQ(card.title, "2 GB left on Home");
    EXPECT_EQ(card.body, "1 file to clear");
    ASSERT_EQ(card.actions.size(), 2u);
    EXPECT_EQ(card.actions[0], (CardAction{"open", "Open Home", "file:///home"}));
    EXPECT_EQ(card.actions[1].url, std::nullopt);
    EXPECT_EQ(card.tag, "Disk");
    EXPECT_TRUE(ctx.card({}, {}, {"open", "later"}).actions.empty());
}

TEST(HelperContext, StandardAlert) {
    const auto ctx = context(core::Date::fromSeconds(5000));
    const auto alert = ctx.alert("disk-1", {}, {{"left", "1 GB"}}, 600);
    EXPECT_EQ(alert.helper, "disk");
    EXPECT_EQ(alert.urgency, Urgency::urgent);
    EXPECT_EQ(alert.lineKey, "helper.disk");
    EXPECT_EQ(alert.card.title, "1 GB left on {name}");
    EXPECT_EQ(alert.createdAt, ctx.now);
    EXPECT_EQ(alert.validUntil, ctx.now.adding(600));
    EXPECT_EQ(alert.delivery, DeliveryStyle::walkIn);
    const auto chosen =
        ctx.alert("disk-2", Urgency::low, {}, 60, CardContent{"Own", "", {}}, "disk.low", "PET");
    EXPECT_EQ(chosen.urgency, Urgency::low);
    EXPECT_EQ(chosen.card.title, "Own");
    EXPECT_EQ(chosen.lineKey, "disk.low");
    EXPECT_EQ(chosen.petHint, "PET");
}

TEST(HelperContext, TimeAndDateFollowTheLocaleAndZone) {
    auto ctx = context(core::Date::fromSeconds(0));
    ctx.locale = "de_DE";
    const auto date = *tokyo.date(2026, 12, 18, 14, 5);
    EXPECT_EQ(ctx.time(date), "14:05");
    EXPECT_NE(ctx.dateText(date).find("2026"), std::string::npos) << ctx.dateText(date);
    EXPECT_EQ(ctx.dateText(date).find("14"), std::string::npos) << "no time in a date";
}

} // namespace KOBBLE_TEST_UNIT
