/*
 * Drives the app model's usage counting on a clock the tests set by hand, and checks what it
 * stores, what it tells the helpers and when it sends its daily ping. UsageFixture builds the
 * model around noting fakes. A test then feeds it activity snapshots, mostly through `minute`, and
 * reads the result from the database, the tracker, the helpers or the ping sender. The clock moves
 * on after a snapshot has been tracked, so a test's start time is the time of its first minute.
 */
#include "app/fixtures/ModelFakes.hpp"

#include "core/time/Calendar.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

// Dates are built in UTC whatever the machine's own time zone, so the day changes below fall at a
// known minute.
const core::Calendar kUtc = *core::Calendar::inTimeZone("UTC");

// The calendar's answer is dereferenced unchecked, so the arguments have to name a real date and
// time in 2025.
core::Date utc(int month, int day, int hour, int minute = 0) {
    return *kUtc.date(2025, month, day, hour, minute);
}

struct UsageFixture : ModelFixture {
    std::shared_ptr<test::NotedHelpers> helpers = std::make_shared<test::NotedHelpers>();
    std::shared_ptr<test::FakePingSender> ping = std::make_shared<test::FakePingSender>();

    // The content with its "recap" helper, the ping sender, the domain and the application names
    // are all in place before the model is built from the options. The default domain is one that
    // allows pings, so a test names another only to see them refused.
    explicit UsageFixture(core::Date now, std::optional<std::string> domain = "kobble.app") : ModelFixture(now) {
        store(1);
        content = test::withHelpers(*content, {content::HelperDefinition{.id = "recap"}});
        AppModel::Options opts = options({.helpers = helpers});
        opts.usagePingSender = ping;
        opts.serviceDomain = std::move(domain);
        desktop->appNames = {{"firefox", "Firefox"}};
        model = std::make_unique<AppModel>(std::move(opts));
    }
    // Tracks first and advances afterwards: started at 23:58, three calls are tracked at 23:58,
    // 23:59 and 00:00. An active snapshot counts its 60 seconds at once, without waiting for the
    // next one.
    void minute(std::optional<std::string> app, double idle = 0, bool fullScreen = false) {
        model->usage().track(SignalSnapshot{.idleSeconds = idle, .frontAppDesktopId = std::move(app), .fullScreen = fullScreen});
        clock->advance(60);
    }
    int longSessions() {
        settle();
        int sessions = 0;
        // Summed over the household's days, so a session is found whichever day it was filed
        // under.
        for (const auto& day : model->engine()->brain.household.activity) sessions += day.longFullScreenSessions;
        return sessions;
    }
    // A failed read gives -1 and a missing row gives 0, so a database error cannot pass for "no
    // time stored". The day comes from the tracker rather than the clock, which `minute` may
    // already have moved past midnight.
    double storedToday(const std::string& app) {
        const auto rows = db->usage().of(model->usage().tracker().usageDay());
        if (!rows) return -1;
        for (const auto& row : *rows)
            if (row.first == app) return row.second;
        return 0;
    }
};

TEST(AppModelUsage, TheFirstMinuteAfterMidnightStartsANewDay) {
    UsageFixture f(utc(3, 10, 23, 58));
    f.helpers->on = {"recap"};
    f.minute("firefox", 0, true);
    f.minute("firefox", 0, true);
    EXPECT_EQ(f.helpers->fullScreenSeconds.at("firefox"), 120);
    // Tracked at 00:00 on the 11th, and not in full screen, so the 120 seconds from the 10th have
    // to be gone and nothing takes their place.
    f.minute("firefox");
    EXPECT_EQ(f.model->usage().tracker().usageDay(), "2025-03-11");
    EXPECT_TRUE(f.helpers->fullScreenSeconds.empty());
    using Top = std::vector<std::pair<std::string, double>>;
    // 60 and not 180: the two minutes before midnight stay with the old day.
    EXPECT_EQ(f.helpers->usageToday, (Top{{"Firefox", 60}}));
}

TEST(AppModelUsage, ClearingTheRecapForgetsStoredAndTodaysTimes) {
    UsageFixture f(utc(3, 10, 10));
    // With the recap off no application time is stored, and there would be nothing to clear.
    f.helpers->on = {"recap"};
    f.minute("firefox");
    f.minute("firefox");
    ASSERT_EQ(f.storedToday("firefox"), 120);
    ASSERT_FALSE(f.helpers->usageToday.empty());

    // Clearing has to reach three places: the database row, the tracker's tally for today and the
    // list the helpers were given.
    f.model->usage().clearTimeRecap();
    EXPECT_EQ(f.storedToday("firefox"), 0);
    EXPECT_TRUE(f.model->usage().tracker().usageToday().empty());
    EXPECT_TRUE(f.helpers->usageToday.empty());
    // A tally left behind in the tracker would show here as 180 instead of 60.
    f.minute("firefox");
    EXPECT_EQ(f.storedToday("firefox"), 60) << "counting starts again from nothing";
}

// The recap keeps today and the days before it up to the setting's number of days in all: the
// older ones go from the database at start, and one more with each new day.
TEST(AppModelUsage, TheRecapKeepsAsManyDaysAsTheSettingSays) {
    struct Case {
        std::int64_t keepDays;
        std::vector<std::string> keptAtStart;
        std::vector<std::string> keptNextDay;
    };
    // The dates sit on both sides of each limit. On March 10th, 30 days reach back to February 9th
    // and 8 days to March 3rd. A day later the limits are February 10th and March 4th, so exactly
    // one more of these dates drops out in each case.
    const std::vector<std::string> days{"2025-02-08", "2025-02-09", "2025-03-02", "2025-03-03", "2025-03-10"};
    const Case cases[] = {
        {30, {"2025-02-09", "2025-03-02", "2025-03-03", "2025-03-10"}, {"2025-03-02", "2025-03-03", "2025-03-10"}},
        {8, {"2025-03-03", "2025-03-10"}, {"2025-03-10"}},
    };
    for (const Case& c : cases) {
        UsageFixture f(utc(3, 10, 23, 59));
        f.setSettings([&](AppSettings& s) { s.recapKeepDays = c.keepDays; });
        for (const std::string& day : days)
            ASSERT_TRUE(f.db->usage().add(day, "firefox", 60).has_value());
        // Looks at the seeded dates alone, so a row for March 11th would not show up. A day that
        // cannot be read counts as not kept.
        const auto kept = [&] {
            std::vector<std::string> left;
            for (const std::string& day : days)
                if (const auto rows = f.db->usage().of(day); rows && !rows->empty()) left.push_back(day);
            return left;
        };
        f.model->start();
        f.settle();
        EXPECT_EQ(kept(), c.keptAtStart) << c.keepDays << " days, at start";
        // Still 23:59 on the 10th. The clock reaches midnight after this snapshot, so the new day
        // begins with the next one.
        f.minute("firefox");
        f.minute("firefox"); // the first minute of March 11th
        EXPECT_EQ(kept(), c.keptNextDay) << c.keepDays << " days, the next day";
    }
}

TEST(AppModelUsage, IdleMinutesCountNowhere) {
    UsageFixture f(utc(3, 10, 12));
    f.helpers->on = {"recap"};
    f.minute("firefox");
    // One second under the limit still counts and the limit itself does not, which leaves firefox
    // with two minutes out of three.
    f.minute("firefox", UsageTracker::idleLimit - 1);
    f.minute("firefox", UsageTracker::idleLimit);
    f.minute("xterm");
    f.minute(std::nullopt); // no application in front
    using Top = std::vector<std::pair<std::string, double>>;
    // The helpers get the display name where the desktop knows one and the plain id otherwise, as
    // for xterm. The stored row keeps the id.
    EXPECT_EQ(f.helpers->usageToday, (Top{{"Firefox", 120}, {"xterm", 60}}));
    EXPECT_EQ(f.storedToday("firefox"), 120);
}

TEST(AppModelUsage, TheRecapOffCountsFullScreenButNoApplicationTime) {
    UsageFixture f(utc(3, 10, 12));
    // No helper is switched on here, so the recap is off. Full-screen time is counted even so.
    f.minute("game", 0, true);
    EXPECT_EQ(f.helpers->fullScreenSeconds.at("game"), 60);
    EXPECT_TRUE(f.helpers->usageToday.empty());
    EXPECT_EQ(f.storedToday("game"), 0);
}

TEST(AppModelUsage, OnlyAFullScreenStretchOfMoreThanAnHourIsTold) {
    // The limit itself is not yet long; one second more is.
    for (const double stretch : {UsageTracker::longFullScreen, UsageTracker::longFullScreen + 1}) {
        UsageFixture f(utc(3, 10, 12));
        const core::Date began = f.clock->now();
        f.minute("game", 0, true);
        f.minute("game", UsageTracker::idleLimit, false); // idle: the stretch neither grows nor ends
        // Set from the start of the stretch, so the two minutes already played do not add to its
        // length.
        f.clock->set(core::Date::fromSeconds(began.secondsSince1970 + stretch));
        // The first active snapshot out of full screen ends the stretch, exactly `stretch` seconds
        // after it began.
        f.minute("editor");
        EXPECT_EQ(f.longSessions(), stretch > UsageTracker::longFullScreen ? 1 : 0) << stretch;
        f.minute("editor");
        EXPECT_EQ(f.longSessions(), stretch > UsageTracker::longFullScreen ? 1 : 0) << "told once";
    }
}

TEST(AppModelUsage, AnActiveLateMinuteMarksTheNightForTheHelpers) {
    UsageFixture f(utc(3, 10, 21, 30));
    f.model->presence().recordActivity(SignalSnapshot{.idleSeconds = 10});
    f.clock->set(utc(3, 11, 0, 30));
    f.model->presence().recordActivity(SignalSnapshot{.idleSeconds = 10});
    f.clock->set(utc(3, 11, 1, 30));
    f.model->presence().recordActivity(SignalSnapshot{.idleSeconds = AppModel::availableBelow}); // away: no mark
    f.settle();
    // Two active snapshots, one on each side of midnight, leave two dates. The same set has to be
    // in the live settings, with the helpers and in the settings read back from the database.
    const std::set<std::string> nights{"2025-03-10", "2025-03-11"};
    EXPECT_EQ(f.model->settings().lateNights, nights);
    EXPECT_EQ(f.helpers->lateNights, nights);
    EXPECT_EQ(AppSettings::readStored(**f.db->values().get("settings")).lateNights, nights);
}

TEST(AppModelUsage, TheStoredLateNightsReachTheHelpersAtStart) {
    UsageFixture f(utc(3, 12, 10));
    const std::set<std::string> nights{"2025-03-10", "2025-03-11"};
    f.setSettings([&](AppSettings& s) { s.lateNights = nights; });
    // Changing the settings has not told the helpers anything yet; starting the model does.
    EXPECT_TRUE(f.helpers->lateNights.empty());
    f.model->start();
    f.settle();
    EXPECT_EQ(f.helpers->lateNights, nights);
}

// An empty `age` means the question was never answered, which does not hold the ping back.
struct PingCase {
    std::string name;
    std::optional<std::string> domain;
    std::optional<AgeAnswer> age;
    bool sends;
};

TEST(AppModelUsagePing, OncePerUtcDayAndOnlyWhenAllowed) {
    const std::vector<PingCase> cases{
        {"allowed", "kobble.app", std::nullopt, true},
        {"placeholder domain", "kobble.example.com", std::nullopt, false},
        {"too young", "kobble.app", AgeAnswer{.birthYear = 2020, .birthMonth = 1, .answeredAt = utc(3, 1, 0)}, false},
    };
    for (const auto& c : cases) {
        UsageFixture f(utc(3, 10, 23, 59), c.domain);
        // Both consents are given in every case, so the domain and the age answer alone decide
        // whether a ping goes out.
        f.setSettings([&](AppSettings& s) {
            s.connectionChosen = true;
            s.shareUsage = true;
            s.ageAnswer = c.age;
        });
        // Taken before the ticks, to show that a refused ping leaves no trace in the settings, not
        // even a date.
        const AppSettings before = f.model->settings();
        f.model->usage().pingTick(false);
        // A second tick on the same UTC day must not send again.
        f.model->usage().pingTick(false);
        EXPECT_EQ(f.ping->sent.size(), c.sends ? 1u : 0u) << c.name;
        if (!c.sends) {
            EXPECT_EQ(f.model->settings(), before) << c.name << ": nothing recorded";
            continue;
        }
        EXPECT_EQ(f.model->settings().lastUsagePing, "2025-03-10");
        EXPECT_TRUE(f.ping->sent.front().firstEver);
        f.clock->advance(60); // 00:00 UTC: a new day
        f.model->usage().pingTick(false);
        ASSERT_EQ(f.ping->sent.size(), 2u);
        EXPECT_FALSE(f.ping->sent.back().firstEver);
        EXPECT_EQ(f.ping->sent.back().install, f.ping->sent.front().install); // the same month
    }
}

TEST(AppModelUsagePing, TurningSharingOffCancelsThePingInFlight) {
    UsageFixture f(utc(3, 10, 12));
    f.setSettings([](AppSettings& s) {
        s.connectionChosen = true;
        s.shareUsage = true;
    });
    f.model->usage().pingTick(false);
    ASSERT_EQ(f.ping->sent.size(), 1u);
    // Cancels may have been counted before this point, so the test compares with this number
    // instead of expecting exactly one.
    const int cancels = f.ping->cancels;
    f.setSettings([](AppSettings& s) { s.shareUsage = false; });
    EXPECT_GT(f.ping->cancels, cancels);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
