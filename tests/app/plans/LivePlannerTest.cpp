#include "app/fixtures/LogCapture.hpp"
#include "app/fixtures/PlannerRig.hpp"
#include "app/settings/AppSettings.hpp"
#include "helpers/plans/PlannerSignals.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using test::PlannerRig;

// Wednesday 16 December 2026, 12:00 UTC.
constexpr core::Date noon{1'797'422'400};

// Answers each fetch when the test says, with what the test says.
struct HeldFetch final : CalendarFetch {
    std::vector<std::string> urls;
    std::vector<std::function<void(CalendarFetched)>> waiting;
    void fetch(const std::string& url, std::function<void(CalendarFetched)> done) override {
        urls.push_back(url);
        waiting.push_back(std::move(done));
    }
    void answer(CalendarFetched result) {
        auto done = std::move(waiting.front());
        waiting.erase(waiting.begin());
        done(std::move(result));
    }
};

struct FeedEvent {
    std::string uid;
    std::string title;
    std::string due;
};

std::string feedOf(const std::vector<FeedEvent>& events) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (const auto& e : events)
        text += "BEGIN:VEVENT\r\nUID:" + e.uid + "\r\nSUMMARY:" + e.title + "\r\nDTSTART:" + e.due + "\r\nEND:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

std::string feedWith(const std::string& uid, const std::string& title, const std::string& due) {
    return feedOf({{uid, title, due}});
}

const std::string secretAddress = "https://school.example.org/feed/s3cr3t-t0ken.ics";

struct Rigged {
    std::shared_ptr<HeldFetch> fetch = std::make_shared<HeldFetch>();
    PlannerRig rig;
    std::unique_ptr<LivePlanner> planner;

    Rigged() {
        rig.setNow(noon);
        rig.fetch = fetch;
        planner = rig.make();
        planner->load();
    }
    // Answers the oldest fetch with `text` and waits for the planner's answer.
    std::optional<std::string> answered(CalendarFetched text, const std::function<void(app::Planner::Answer)>& start) {
        std::optional<std::optional<std::string>> answer;
        start([&](std::optional<std::string> said) { answer = std::move(said); });
        EXPECT_TRUE(settle([&] { return answer || !fetch->waiting.empty(); }));
        if (!answer) fetch->answer(std::move(text));
        EXPECT_TRUE(settle([&] { return answer.has_value(); }));
        return answer.value_or("no answer");
    }
    template <class Done>
    bool settle(Done done) {
        return test::settle([&] { rig.main.runPending(); }, done);
    }
    std::optional<std::string> connect(const std::string& typed, CalendarFetched feed,
                                       std::optional<std::string> name = std::nullopt) {
        return answered(feed, [&](auto done) { planner->connectCalendar(typed, name, std::move(done)); });
    }
};

TEST(LivePlanner, ThePlanSurvivesARestartInItsDatabaseFile) {
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("zida.sqlite").toStdString();
    helpers::SchoolPlan plan;
    plan.assignments = {{.id = core::Uuid::random(), .title = "Essay", .due = noon.adding(3600)}};
    const auto opened = [&](PlannerRig& rig) {
        rig.doors.database = *persistence::AppDatabase::open(file);
        rig.setNow(noon);
        auto planner = rig.make();
        planner->load();
        return planner;
    };
    {
        PlannerRig rig;
        opened(rig)->setPlan(plan);
        EXPECT_EQ(rig.hub->now.plannerDue.size(), 1u);
    }
    PlannerRig again;
    const auto planner = opened(again);
    EXPECT_EQ(planner->plan(), plan);
    ASSERT_EQ(again.hub->now.plannerDue.size(), 1u) << "the signals are there from the load on";
    EXPECT_EQ(again.hub->now.plannerDue[0].title, "Essay");
    EXPECT_EQ(planner->glance(), (helpers::PlannerGlance{.next = std::nullopt, .dueSoon = 1}));
}

TEST(LivePlanner, AnUnreadableStoredPlanIsKeptAsideAndSaidOnce) {
    PlannerRig rig;
    rig.setNow(noon);
    const auto& db = rig.doors.database;
    ASSERT_TRUE(db->values().set(std::string(R"({"classes": "lots"})"), helpers::SchoolPlan::storageKey));
    test::LogCapture log;
    const auto planner = rig.make();
    planner->load();
    EXPECT_TRUE(planner->plan().isEmpty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("unreadable"), std::string::npos);
    EXPECT_EQ(*db->values().get(LivePlanner::unreadableKey), R"({"classes": "lots"})");

    helpers::SchoolPlan typed;
    typed.exams = {{.id = core::Uuid::random(), .title = "Maths", .at = noon.adding(86400), .minutes = 60}};
    planner->setPlan(typed);
    EXPECT_EQ(*db->values().codable<helpers::SchoolPlan>(helpers::SchoolPlan::storageKey), typed);
    EXPECT_EQ(*db->values().get(LivePlanner::unreadableKey), R"({"classes": "lots"})")
        << "the old one is still kept";
    EXPECT_EQ(log.lines.size(), 1u);
}

// While a restore replaces the household, or in storage recovery, the plan lives in memory only:
// neither the unreadable one nor a new one reaches the database.
TEST(LivePlanner, NothingIsWrittenWhileTheHouseholdCannotBe) {
    PlannerRig rig;
    rig.setNow(noon);
    rig.doors.writable = false;
    const auto& db = rig.doors.database;
    const std::string unreadable = R"({"classes": "lots"})";
    ASSERT_TRUE(db->values().set(unreadable, helpers::SchoolPlan::storageKey));
    test::LogCapture log;
    const auto planner = rig.make();
    planner->load();
    EXPECT_EQ(*db->values().get(LivePlanner::unreadableKey), std::nullopt);

    helpers::SchoolPlan typed;
    typed.exams = {{.id = core::Uuid::random(), .title = "Maths", .at = noon.adding(86400), .minutes = 60}};
    const int written = rig.hub->updates;
    planner->setPlan(typed);
    EXPECT_EQ(planner->plan(), typed);
    EXPECT_EQ(rig.hub->updates, written + 1) << "the signals still follow it";
    EXPECT_EQ(*db->values().get(helpers::SchoolPlan::storageKey), unreadable);
}

TEST(LivePlanner, TheSignalsFollowTheClockHourly) {
    Rigged p;
    helpers::SchoolPlan plan;
    // A class only on 1 January: sixteen days ahead, out of the window until the day moves on.
    const core::Date newYear{1'798'761'600};
    plan.classes = {{.id = core::Uuid::random(), .name = "New year", .weekdays = {6}, .start = "09:00", .end = "10:00"}};
    plan.terms = {{.id = core::Uuid::random(), .name = "one day", .start = newYear, .end = newYear}};
    p.planner->setPlan(plan);
    EXPECT_TRUE(p.rig.hub->now.planner.empty());
    const int written = p.rig.hub->updates;

    // 23:59: an hour and more since the last refresh, and the window still ends on the 31st.
    p.rig.setNow(noon.adding(12 * 3600 - 60));
    p.planner->minuteTick();
    EXPECT_EQ(p.rig.hub->updates, written + 1);
    EXPECT_TRUE(p.rig.hub->now.planner.empty());
    // Midnight: the window would reach 1 January, but the signals wait for the hour.
    p.rig.setNow(noon.adding(12 * 3600));
    p.planner->minuteTick();
    EXPECT_EQ(p.rig.hub->updates, written + 1);
    p.rig.setNow(noon.adding(13 * 3600 - 60));
    p.planner->minuteTick();
    EXPECT_EQ(p.rig.hub->updates, written + 2);
    ASSERT_EQ(p.rig.hub->now.planner.size(), 1u);
    EXPECT_EQ(p.rig.hub->now.planner[0].title, "New year");
}

TEST(CalendarLinks, AConnectedFeedIsMergedUnderItsLinkAndTheAddressStaysSecret) {
    test::LogCapture log;
    Rigged p;
    EXPECT_EQ(p.connect("webcal://school.example.org/feed/s3cr3t-t0ken.ics",
                        feedWith("essay-1", "Essay [ENG]", "20261218T090000Z"), std::string(50, 'n')),
              std::nullopt);
    EXPECT_EQ(p.fetch->urls, std::vector{secretAddress}) << "webcal becomes https";
    ASSERT_EQ(p.rig.links().size(), 1u);
    const CalendarLink link = p.rig.links()[0];
    EXPECT_EQ(link.host, "school.example.org");
    EXPECT_EQ(link.kind, CalendarFeedKind::calendar);
    EXPECT_EQ(link.name, std::string(40, 'n'));
    EXPECT_EQ(link.syncedAt, noon);
    EXPECT_EQ(*p.rig.vault->store(link.id)->load(), secretAddress);
    EXPECT_TRUE(p.planner->linkHeld(link.id));
    EXPECT_FALSE(p.planner->linkHeld(core::Uuid::random())) << "no link of that id";

    ASSERT_EQ(p.planner->plan().assignments.size(), 1u);
    const auto& essay = p.planner->plan().assignments[0];
    EXPECT_EQ(essay.source, LivePlanner::sourceOf(link.id));
    EXPECT_EQ(essay.notes, std::string(40, 'n') + " \u00B7 ENG");
    EXPECT_EQ(p.planner->calendarTag(essay.source), std::string(40, 'n'));
    EXPECT_EQ(p.rig.hub->now.plannerDue.size(), 1u);
    EXPECT_EQ(*p.rig.doors.database->values().codable<helpers::SchoolPlan>(helpers::SchoolPlan::storageKey),
              p.planner->plan());

    AppSettings settings;
    settings.calendarLinks = p.rig.links();
    const auto json = core::encodeText(settings);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->find("s3cr3t"), std::string::npos);
    for (const auto& line : log.lines) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;

    EXPECT_EQ(p.connect(secretAddress, ""), "That calendar is already connected.");
    EXPECT_EQ(p.fetch->urls.size(), 1u) << "nothing fetched for a link already there";

    p.rig.vault->store(link.id)->clear();
    EXPECT_FALSE(p.planner->linkHeld(link.id)) << "the keyring lost it";
}

TEST(CalendarLinks, RefusalsChangeNothing) {
    Rigged p;
    const struct {
        const char* typed;
        CalendarFetched fetched;
        std::string said;
    } cases[] = {
        {"webcal://].", "",
         "That doesn't look like a calendar link. Copy the iCal link from your school or calendar app (it "
         "ends in .ics, or starts with webcal://) and paste it here."},
        {"http://127.0.0.1/feeds/school.ics", "",
         "That link starts with http://, which would send the calendar and its link unencrypted. Kobble "
         "reads calendar links only over https:// (a webcal:// link is read as https://)."},
        {"file:///home/me/school.ics", "",
         "That's a file on this computer, and a file doesn't change when the calendar does. Kobble reads "
         "calendar links that start with https:// or webcal:// (read as https://): copy the iCal link from "
         "your school or calendar app."},
        {"https://me:secret@school.example.org/f.ics", "",
         "That link has a user name or password in it, which Kobble won't send. Copy the iCal link from your "
         "school or calendar app: it works without them."},
        {"https://school.example.org/f.ics", std::unexpected(CalendarFetchFailure{CalendarFetchFailure::Reason::refused, 404}),
         "That calendar didn't accept the link. It may have been reset. Copy a fresh link from it and try again."},
        {"https://school.example.org/f.ics", std::unexpected(CalendarFetchFailure{CalendarFetchFailure::Reason::refused, 302}),
         "The calendar answered with an error (302). Try again later."},
        {"https://school.example.org/f.ics", "<html><body>Sign in</body></html>",
         "That link didn't give a calendar. Use the iCal link (it ends in .ics, or starts with webcal://) from your school or calendar app."},
        {"https://school.example.org/f.ics",
         feedWith("essay-1", "Essay", "20261218T090000Z\r\nRRULE:FREQ=MINUTELY"),
         "That calendar has an event that repeats too often to follow, so nothing was taken from it."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p.connect(c.typed, c.fetched), c.said) << c.typed;
    }
    EXPECT_TRUE(p.rig.links().empty());
    EXPECT_TRUE(p.planner->plan().isEmpty());
    p.rig.doors.online = false;
    EXPECT_EQ(p.connect("https://school.example.org/f.ics", ""), "Calendar links need Online mode (Settings \u203A Privacy).");
}

TEST(CalendarLinks, ALinkDisconnectedWhileItsFeedIsReadStaysGone) {
    // While the feed downloads, and once it has come while it is parsed on the worker.
    for (const bool downloaded : {false, true}) {
        Rigged p;
        ASSERT_EQ(p.connect(secretAddress, feedWith("essay-1", "Essay", "20261218T090000Z")), std::nullopt);
        const core::Uuid id = p.rig.links().at(0).id;
        std::optional<std::optional<std::string>> answer;
        p.planner->syncCalendar(id, [&](std::optional<std::string> said) { answer = std::move(said); });
        ASSERT_TRUE(p.settle([&] { return p.fetch->waiting.size() == 1; }));
        if (downloaded) p.fetch->answer(feedWith("essay-1", "Essay", "20261218T090000Z"));

        p.planner->disconnectCalendar(id, false);
        const helpers::SchoolPlan afterDisconnect = p.planner->plan();
        EXPECT_TRUE(afterDisconnect.assignments.empty());
        if (!downloaded) p.fetch->answer(feedWith("essay-1", "Essay", "20261218T090000Z"));
        ASSERT_TRUE(p.settle([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, "That calendar isn't connected.") << downloaded;
        EXPECT_EQ(p.planner->plan(), afterDisconnect) << downloaded;
        EXPECT_TRUE(p.rig.links().empty()) << "the late answer brings no link back";
        EXPECT_EQ(*p.rig.vault->store(id)->load(), std::nullopt);
    }
}

TEST(CalendarLinks, ASyncedFeedRefusedWholeLeavesThePlanAsItWas) {
    Rigged p;
    ASSERT_EQ(p.connect(secretAddress, feedOf({{"essay", "Essay", "20261218T090000Z"}, {"quiz", "Quiz", "20261219T090000Z"}})),
              std::nullopt);
    const core::Uuid id = p.rig.links().at(0).id;
    const helpers::SchoolPlan before = p.planner->plan();
    ASSERT_EQ(before.assignments.size(), 2u);

    // Each keeps the essay with a new title and drops the quiz: merged, it would rename one and
    // withdraw the other.
    const FeedEvent renamed{"essay", "Essay, longer", "20261218T090000Z"};
    const std::string cutOff = feedOf({renamed, {"quiz", "Quiz", "20261219T090000Z"}});
    const struct {
        std::string feed;
        std::string said;
    } cases[] = {
        {feedOf({renamed, {"busy", "Busy", "20261220T090000Z\r\nRRULE:FREQ=SECONDLY"}}),
         "That calendar has an event that repeats too often to follow, so nothing was taken from it."},
        {cutOff.substr(0, cutOff.find("SUMMARY:Quiz") + 11),
         "That link didn't give a calendar. Use the iCal link (it ends in .ics, or starts with webcal://) from your school or calendar app."},
    };
    p.rig.setNow(noon.adding(3600));
    for (const auto& c : cases) {
        EXPECT_EQ(p.answered(c.feed, [&](auto done) { p.planner->syncCalendar(id, std::move(done)); }), c.said);
        EXPECT_EQ(p.planner->plan(), before);
        EXPECT_EQ(p.rig.links().at(0).syncedAt, noon) << "a refused feed stamps nothing";
    }
}

TEST(CalendarLinks, DisconnectingKeepsFinishedAndPastWorkOnlyWhenAsked) {
    for (const bool keepRecord : {true, false}) {
        Rigged p;
        const std::string feed = feedOf({{"past", "Past", "20261215T090000Z"}, {"coming", "Coming", "20261220T090000Z"}});
        ASSERT_EQ(p.connect(secretAddress, feed), std::nullopt);
        const core::Uuid id = p.rig.links().at(0).id;
        p.planner->disconnectCalendar(id, keepRecord);
        const auto& left = p.planner->plan().assignments;
        ASSERT_EQ(left.size(), keepRecord ? 1u : 0u);
        if (keepRecord) {
            EXPECT_EQ(left[0].title, "Past");
            EXPECT_EQ(p.planner->calendarTag(left[0].source), "Calendar") << "its link is gone";
        }
        EXPECT_EQ(p.rig.hub->now.plannerDue.size(), left.size());
    }
}

TEST(CalendarLinks, AFailingLinkIsTriedEveryThreeHoursNotEveryMinute) {
    Rigged p;
    ASSERT_EQ(p.connect(secretAddress, feedWith("essay-1", "Essay", "20261218T090000Z")), std::nullopt);
    const auto fetchesAt = [&](double hours) {
        p.rig.setNow(noon.adding(hours * 3600));
        p.planner->minuteTick();
        const auto failEach = [&] {
            p.rig.main.runPending();
            while (!p.fetch->waiting.empty()) p.fetch->answer(std::unexpected(CalendarFetchFailure{}));
        };
        EXPECT_TRUE(test::settle(failEach, [&] { return !p.planner->calendarSyncing(); }));
        return p.fetch->urls.size();
    };
    EXPECT_EQ(fetchesAt(2.9), 1u);
    EXPECT_EQ(fetchesAt(3), 2u);
    EXPECT_EQ(fetchesAt(3.1), 2u);
    EXPECT_EQ(fetchesAt(5.9), 2u);
    EXPECT_EQ(fetchesAt(6), 3u);
    EXPECT_EQ(p.rig.links().at(0).syncedAt, noon) << "a failed sync stamps nothing";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
