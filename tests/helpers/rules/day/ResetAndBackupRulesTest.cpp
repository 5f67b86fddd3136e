/*
 * Checks two rules that speak once on a day inside a time window: a warning ahead of a daily reset
 * and a weekly backup reminder. The options give the clock time and the lead or weekday, and pass
 * supplies the moment to judge. Edges of the windows are tested with a fresh rule or before the
 * day's alert, since a rule that has spoken is silent for the rest of that day anyway.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/day/BackupRule.hpp"
#include "helpers/rules/day/DailyResetRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

TEST(DailyResetRule, WarnsInTheFifteenMinutesFromTheLeadTimeBeforeTheReset) {
    // The window opens at the reset time minus the lead and stays open 15 minutes, end excluded.
    // For 00:10 less 30 min the start wraps back to 23:40, so 23:54 warns and 23:55 does not. The
    // key carries the day of the warning, the 18th, although that reset falls on the 19th.
    const struct {
        const char* at;
        const char* before;
        core::Date now;
        std::optional<std::string> key; // none: no warning
    } cases[] = {
        {"00:10", "30 min", clock(23, 40), "reset-2026-12-18"},
        {"00:10", "30 min", clock(23, 54), "reset-2026-12-18"},
        {"00:10", "30 min", clock(23, 55), std::nullopt},
        {"00:10", "30 min", clock(0, 5), std::nullopt}, // no window after midnight
        {"09:00", "15 min", clock(8, 44), std::nullopt},
        {"09:00", "15 min", clock(8, 45), "reset-2026-12-18"},
        {"09:00", "15 min", clock(9, 0), std::nullopt},
        {"09:00", "", clock(9, 0), "reset-2026-12-18"}, // no lead: from the reset itself
        {"00:05", "2 days", clock(0, 0), std::nullopt},  // a warning minute far before midnight
    };
    for (const auto& c : cases) {
        RuleFixture reset(std::make_unique<DailyResetRule>());
        reset.options = {{"at", c.at}, {"before", c.before}};
        const auto alerts = reset.pass(c.now);
        EXPECT_EQ(keysOf(alerts), c.key ? std::vector<std::string>{*c.key} : std::vector<std::string>{})
            << c.at << " " << c.before << " " << c.now.secondsSince1970;
    }
}

TEST(DailyResetRule, NamesTheResetAndLastsUntilIt) {
    RuleFixture reset(std::make_unique<DailyResetRule>());
    // A lead of 90 s counts as one whole minute, so the window opens at 8:59. An empty label falls
    // back to "Daily reset".
    reset.options = {{"at", "09:00"}, {"before", "90 s"}, {"label", ""}};
    const auto alerts = reset.pass(clock(8, 59));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].card.title, "Daily reset in 1 min");
    EXPECT_EQ(alerts[0].params, (TextMap{{"minutes", "1"}}));
    // Validity ends at the reset itself, 60 s away, and not at the end of the 15-minute window.
    EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 60);
    EXPECT_TRUE(reset.pass(clock(8, 59, 30)).empty()) << "once a day";
    reset.options["label"] = "Raid reset";
    EXPECT_EQ(reset.pass(clock(8, 59, 0, 1)).at(0).card.title, "Raid reset in 1 min");
}

TEST(BackupRule, RemindsOnceOnTheChosenDayFromTheChosenTimeUntilTen) {
    RuleFixture backup(std::make_unique<BackupRule>());
    backup.options = {{"day", "Sun"}, {"at", "18:00"}};
    // The fixture's day is a Friday, so an offset of two days gives Sunday the 20th.
    const core::Date sunday = clock(0, 0, 0, 2);
    EXPECT_TRUE(backup.pass(clock(18, 0)).empty()) << "Friday";
    EXPECT_TRUE(backup.pass(sunday.adding(17 * 3600 + 59 * 60)).empty());
    backup.snapshot.idleSeconds = 120;
    EXPECT_TRUE(backup.pass(sunday.adding(18 * 3600)).empty()) << "away: the day is not used up";
    backup.snapshot.idleSeconds = 0;
    const auto alerts = backup.pass(sunday.adding(21 * 3600 + 59 * 60));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"backup-2026-12-20"});
    EXPECT_EQ(alerts[0].urgency, Urgency::low);
    // It is still before 22:00 here, so the silence is due to the alert already given.
    EXPECT_TRUE(backup.pass(sunday.adding(21 * 3600 + 59 * 60 + 30)).empty());

    // A new rule has told nothing yet, so its silence at 22:00 shows that the window has closed.
    RuleFixture late(std::make_unique<BackupRule>());
    late.options = backup.options;
    EXPECT_TRUE(late.pass(sunday.adding(22 * 3600)).empty());
    late.options["day"] = "sun";
    EXPECT_TRUE(late.pass(sunday.adding(19 * 3600)).empty()) << "the short name exactly";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
