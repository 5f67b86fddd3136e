#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/work/DueRule.hpp"
#include "helpers/rules/work/LateRule.hpp"
#include "helpers/rules/work/RecapRule.hpp"
#include "helpers/rules/work/ReportRule.hpp"
#include "helpers/rules/work/WrapRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::ReminderItem reminder(std::string id, core::Date due, std::string list = "home") {
    return {.id = id, .title = "Task " + id, .due = due, .listID = list, .listTitle = "List " + list};
}

TEST(DueRule, TellsTomorrowsRemindersInTheEveningAndTodaysInTheMorning) {
    RuleFixture due(std::make_unique<DueRule>());
    due.options = {{"at", "18:00"}, {"lists", "home"}};
    due.snapshot.reminders = {reminder("tomorrow", clock(15, 0, 0, 1)), reminder("work", clock(15, 0, 0, 1), "work"),
                              reminder("later", clock(20, 0)), reminder("in-two-days", clock(9, 0, 0, 2))};
    const struct {
        core::Date now;
        double idle;
        std::vector<std::string> keys;
    } passes[] = {
        {clock(17, 59), 0, {}},
        {clock(18, 0), 600, {}},               // away
        {clock(18, 0), 0, {"due-eve-tomorrow"}}, // the "work" list is not chosen
        {clock(19, 0), 0, {}},                 // once
        {clock(7, 59, 0, 1), 0, {}},
        {clock(8, 0, 0, 1), 0, {"due-day-tomorrow"}},
        {clock(12, 0, 0, 1), 0, {}},
    };
    for (const auto& p : passes) {
        due.snapshot.idleSeconds = p.idle;
        EXPECT_EQ(keysOf(due.pass(p.now)), p.keys) << p.now.secondsSince1970;
    }

    RuleFixture morning(std::make_unique<DueRule>());
    morning.options = {{"at", "18:00"}};
    morning.snapshot.reminders = {reminder("past", clock(7, 30)), reminder("afternoon", clock(15, 0))};
    const auto alerts = morning.pass(clock(8, 0));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"due-day-afternoon"});
    EXPECT_EQ(alerts[0].card.title, "Task afternoon is due today");
    EXPECT_EQ(alerts[0].params, (TextMap{{"reminderTitle", "Task afternoon"}}));
}

TEST(WrapRule, SuggestsWrappingUpOnceInTheThreeHoursFromTheChosenTimeOnChosenDays) {
    RuleFixture wrap(std::make_unique<WrapRule>());
    wrap.options = {{"days", "Mon, Tue, Wed, Thu, Fri"}, {"at", "17:30"}};
    EXPECT_TRUE(wrap.pass(clock(17, 29)).empty());
    wrap.snapshot.idleSeconds = 120;
    EXPECT_TRUE(wrap.pass(clock(17, 30)).empty()) << "away";
    wrap.snapshot.idleSeconds = 0;
    EXPECT_EQ(keysOf(wrap.pass(clock(17, 31))), std::vector<std::string>{"wrap-2026-12-18"});
    EXPECT_TRUE(wrap.pass(clock(18, 0)).empty()) << "once a day";

    RuleFixture late(std::make_unique<WrapRule>());
    late.options = wrap.options;
    EXPECT_TRUE(late.pass(clock(20, 30)).empty()) << "three hours on";
    EXPECT_TRUE(late.pass(clock(17, 30, 0, 1)).empty()) << "Saturday";
    EXPECT_EQ(late.pass(clock(17, 30, 0, 3)).size(), 1U) << "Monday";
}

TEST(LateRule, PointsOutTheThirdLateNightOfAWeekAtMostWeekly) {
    const struct {
        std::set<std::string> lateNights;
        std::size_t alerts;
    } cases[] = {
        {{"2026-12-15", "2026-12-17"}, 1},
        {{"2026-12-17"}, 0},
        {{"2026-12-11", "2026-12-17"}, 0}, // a week ago does not count
    };
    for (const auto& c : cases) {
        RuleFixture late(std::make_unique<LateRule>());
        late.options = {{"after", "23:00"}};
        late.state.lateNights = c.lateNights;
        EXPECT_TRUE(late.pass(clock(22, 59)).empty());
        EXPECT_EQ(late.pass(clock(23, 10)).size(), c.alerts);
    }

    RuleFixture nightly(std::make_unique<LateRule>());
    nightly.options = {{"after", "23:00"}};
    std::vector<std::string> keys;
    for (int day = -6; day <= 14; ++day) {
        nightly.state.lateNights.insert(LocalDay::of(clock(23, 0, 0, day - 1), *core::Calendar::inTimeZone("UTC")).key());
        for (const auto& key : keysOf(nightly.pass(clock(23, 10, 0, day)))) keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"late-2026-12-13", "late-2026-12-20", "late-2026-12-27"}));
}

TEST(RecapRule, SumsUpTheThreeMostUsedApplicationsOnceADay) {
    RuleFixture recap(std::make_unique<RecapRule>());
    recap.options = {{"at", "18:00"}};
    EXPECT_TRUE(recap.pass(clock(18, 0)).empty()) << "nothing used yet";
    recap.state.usageToday = {{"Mail", 7200}, {"Editor", 3600}, {"Browser", 600}, {"Notes", 60}};
    EXPECT_TRUE(recap.pass(clock(17, 59)).empty());
    const auto alerts = recap.pass(clock(18, 5));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].dedupeKey, "recap-2026-12-18");
    EXPECT_EQ(alerts[0].params.at("top3"), "Browser");
    EXPECT_FALSE(alerts[0].params.contains("top4"));
    EXPECT_EQ(alerts[0].card.body, "Mail " + Format::duration(7200) + " \u00B7 Editor " + Format::duration(3600) +
                                       " \u00B7 Browser " + Format::duration(600));
    EXPECT_TRUE(recap.pass(clock(19, 0)).empty());
}

TEST(ReportRule, SpeaksBeforeAtAndAfterTheDueTimeOncePerStageUntilSent) {
    const auto daily = [] {
        RuleFixture report(std::make_unique<ReportRule>());
        report.options = {{"daily", "true"},  {"dailyDays", "Fri"}, {"dailyAt", "17:00"}, {"dailyName", " Standup "},
                          {"weekly", "false"}, {"lead", "15 min"},  {"nudge", "true"}};
        return report;
    };
    struct Pass {
        core::Date now;
        double idle;
        std::vector<std::string> keys;
    };
    RuleFixture active = daily();
    for (const auto& p : std::vector<Pass>{{clock(16, 44), 0, {}},
                                           {clock(16, 45), 0, {"report-daily-2026-12-18-soon"}},
                                           {clock(16, 45, 5), 0, {}},
                                           {clock(17, 0), 0, {"report-daily-2026-12-18-due"}},
                                           {clock(17, 30), 0, {"report-daily-2026-12-18-later"}},
                                           {clock(21, 0), 0, {}}}) {
        active.snapshot.idleSeconds = p.idle;
        EXPECT_EQ(keysOf(active.pass(p.now)), p.keys) << p.now.secondsSince1970;
    }
    RuleFixture away = daily();
    away.snapshot.idleSeconds = 120;
    EXPECT_TRUE(away.pass(clock(16, 45)).empty()) << "\"soon\" wants the user here";
    EXPECT_EQ(away.pass(clock(17, 0)).size(), 1U) << "\"due\" comes anyway";
    EXPECT_TRUE(away.pass(clock(17, 30)).empty());

    RuleFixture sent = daily();
    EXPECT_EQ(sent.pass(clock(16, 45)).size(), 1U);
    sent.state.reportsSent = {"daily-2026-12-18"};
    EXPECT_TRUE(sent.pass(clock(17, 0)).empty());

    RuleFixture texts = daily();
    const auto soon = texts.pass(clock(16, 45));
    ASSERT_EQ(soon.size(), 1U);
    EXPECT_EQ(soon[0].params.at("minutes"), "15");
    EXPECT_EQ(soon[0].card.title, "Standup is due at " + soon[0].params.at("time"));
    EXPECT_EQ(soon[0].lineKey, "helper.report");
    EXPECT_EQ(soon[0].urgency, Urgency::normal);
    const auto due = texts.pass(clock(17, 0));
    EXPECT_EQ(due.at(0).params.at("minutes"), "1");
    EXPECT_EQ(due.at(0).card.title, "Time to send the Standup");
    EXPECT_EQ(due.at(0).lineKey, "helper.report.due");
    const auto later = texts.pass(clock(17, 30));
    EXPECT_EQ(later.at(0).urgency, Urgency::low);
    EXPECT_EQ(later.at(0).lineKey, "helper.report.later");
}

TEST(ReportRule, WeeklyReportsLeadTimesAndTwoKindsAtOnce) {
    RuleFixture report(std::make_unique<ReportRule>());
    report.options = {{"daily", "true"}, {"dailyDays", "Mon, Fri"}, {"dailyAt", "9:00"}, {"weekly", "true"},
                      {"weeklyDay", "Fri"}, {"weeklyAt", "9:00"}, {"weeklyName", ""}, {"lead", "1 hour"}};
    EXPECT_TRUE(report.pass(clock(7, 59)).empty());
    EXPECT_EQ(keysOf(report.pass(clock(8, 0))),
              (std::vector<std::string>{"report-daily-2026-12-18-soon", "report-weekly-2026-W51-soon"}));
    EXPECT_EQ(report.pass(clock(9, 0)).at(1).card.title, "Time to send the Weekly report");
    EXPECT_EQ(keysOf(report.pass(clock(9, 0, 0, 3))), std::vector<std::string>{"report-daily-2026-12-21-due"})
        << "Monday: no weekly report";

    report.options["lead"] = "Off";
    EXPECT_TRUE(report.pass(clock(8, 30, 0, 7)).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
