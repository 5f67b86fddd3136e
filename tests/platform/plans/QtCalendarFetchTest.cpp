/*
 * Runs QtCalendarFetch against an HTTPS server on loopback, first alone and then underneath a
 * LivePlanner. Https supplies the server, its certificate authority and fetch options that trust
 * that authority; fetched turns one asynchronous fetch into a returned result. PlannerOverHttps
 * puts the same client into a planner rig with a fixed clock, so tests can connect, sync and
 * remove links while the server answers or holds a request. Answers arrive through the event loop,
 * so each test has to wait with runUntil before it looks at a result.
 */
#include "platform/plans/QtCalendarFetch.hpp"

#include "app/fixtures/LogCapture.hpp"
#include "app/fixtures/PlannerRig.hpp"
#include "app/settings/AppSettings.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LocalHttps.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/plans/CalendarLinkSecrets.hpp"
#include "platform/qt/QtMainQueue.hpp"

#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using Failure = app::CalendarFetchFailure;
using Answer = test::LocalHttps::Answer;

// The event starts on 18 December 2026 at 09:00 UTC, 45 hours after the clock that
// PlannerOverHttps sets, so the planner sees it as still ahead and plannerDue gets its one entry.
const QByteArray feed = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:essay-1\r\nSUMMARY:Essay\r\n"
                        "DTSTART:20261218T090000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// A server on loopback under an authority of the test's own, and fetches that trust only it.
struct Https {
    // Members are initialised in the order of declaration, and this order matters: the comma
    // expression creates the application first, and the server's initialiser calls
    // authority.issue, so authority has to stay above server.
    bool application = (test::ensureCoreApplication(), true); // before the server's sockets
    test::TestCa authority;
    test::LocalHttps server{authority.issue(core::Date::now().adding(86400))};

    // Both time limits are set to the tests' patience, so a slow machine doesn't turn a good
    // answer into a timeout. The result is a copy: a test that wants a timeout shortens a field of
    // its own, as the slow server's test does.
    QtCalendarFetch::Options options() const {
        return {.timeout = kobble::test::patienceTime, .quietTimeout = kobble::test::patienceTime,
                .maxBytes = helpers::CalendarFeed::maxBytes, .trust = {authority.certificate()}};
    }
    std::string url(const QString& path) const { return server.url(path).toStdString(); }
};

// Waits for one fetch and returns its result. The first check runs before the event loop gets a
// turn, so a callback made from inside fetch is caught. If no answer comes, the runUntil check has
// already failed, and a default Failure is returned so the caller can go on.
app::CalendarFetched fetched(QtCalendarFetch& fetch, const std::string& url) {
    std::optional<app::CalendarFetched> got;
    fetch.fetch(url, [&](app::CalendarFetched result) { got = std::move(result); });
    EXPECT_FALSE(got) << "answered later, never during the call";
    EXPECT_TRUE(test::runUntil([&] { return got.has_value(); }));
    return got.value_or(std::unexpected(Failure{}));
}

// The status stays 0 where no HTTP status belongs to the failure, as for a feed that is too big;
// refused answers carry the one the server sent, such as 404 for "/gone".
app::CalendarFetched refusal(Failure::Reason reason, int status = 0) { return std::unexpected(Failure{reason, status}); }

TEST(QtCalendarFetch, AnswersByTheRulesOfTheFeedClient) {
    Https https;
    ASSERT_TRUE(https.server.listening());
    const QByteArray plainHttp = https.server.url("/feed.ics").replace("https:", "http:").toUtf8();
    https.server.answer("/feed.ics", {.status = 200, .headers = {}, .body = feed});
    https.server.answer("/hop", {.status = 302, .headers = {{"Location", "/feed.ics"}}, .body = {}});
    https.server.answer("/to-http", {.status = 301, .headers = {{"Location", plainHttp}}, .body = {}});
    https.server.answer("/elsewhere", {.status = 302, .headers = {{"Location", "https://localhost/feed.ics"}}, .body = {}});
    https.server.answer("/gone", {.status = 404, .headers = {}, .body = {}});
    https.server.answer("/broken", {.status = 500, .headers = {}, .body = {}});
    // The body opens like a calendar, but the byte E9 followed by a carriage return isn't valid
    // UTF-8, so the answer must be notACalendar despite status 200.
    https.server.answer("/latin1", {.status = 200, .headers = {}, .body = "BEGIN:VCALENDAR\r\nSUMMARY:Caf\xE9\r\n"});
    // These two sit on either side of the size limit: 2,000,000 bytes are handed over whole, one
    // byte more is tooBig. The accepted body is nothing but the letter x, so the client doesn't
    // look for calendar content; that is left to whoever reads the feed.
    https.server.answer("/exactly", {.status = 200, .headers = {}, .body = QByteArray(2'000'000, 'x')});
    https.server.answer("/over", {.status = 200, .headers = {}, .body = QByteArray(2'000'001, 'x')});
    https.server.endless("/endless", {.status = 200, .headers = {}, .body = QByteArray(4'000'000, 'x')});

    const struct {
        const char* path;
        app::CalendarFetched expected;
    } cases[] = {
        {"/feed.ics", feed.toStdString()},
        {"/hop", feed.toStdString()},
        {"/to-http", refusal(Failure::Reason::refused, 301)},
        {"/elsewhere", refusal(Failure::Reason::refused, 302)},
        {"/gone", refusal(Failure::Reason::refused, 404)},
        {"/broken", refusal(Failure::Reason::refused, 500)},
        {"/latin1", refusal(Failure::Reason::notACalendar)},
        {"/over", refusal(Failure::Reason::tooBig)},
        {"/endless", refusal(Failure::Reason::tooBig)}, // told at once, not at the quiet timeout
    };
    QtCalendarFetch fetch(https.options());
    for (const auto& c : cases) EXPECT_EQ(fetched(fetch, https.url(c.path)), c.expected) << c.path;
    // A failed fetch becomes an empty string here, so its size of 0 fails the comparison. This is
    // also the last fetch made, so the header checks below read its request.
    EXPECT_EQ(fetched(fetch, https.url("/exactly")).value_or("").size(), 2'000'000u);
    EXPECT_TRUE(https.server.lastRequest().toLower().contains("accept: text/calendar"));
    EXPECT_FALSE(https.server.lastRequest().toLower().contains("cookie"));
    // One request comes from the direct case and one from the redirect of "/hop".
    EXPECT_EQ(std::ranges::count(https.server.requested(), QString("/feed.ics")), 2) << "the plain-http hop never left";
}

TEST(QtCalendarFetch, TrustsNoAuthorityItWasNotGiven) {
    Https https;
    https.server.answer("/feed.ics", {.status = 200, .headers = {}, .body = feed});
    // Default options don't include the test's authority, so the certificate can't be verified.
    // That counts as unreachable with status 0, not as refused, because no HTTP answer was ever
    // read.
    QtCalendarFetch systemTrust;
    EXPECT_EQ(fetched(systemTrust, https.url("/feed.ics")), refusal(Failure::Reason::unreachable));
    EXPECT_EQ(fetched(systemTrust, "http://127.0.0.1:9/feed.ics"), refusal(Failure::Reason::unreachable));
}

TEST(QtCalendarFetch, ASlowServerTimesOutWhileTheMainThreadGoesOn) {
    Https https;
    https.server.hold("/slow.ics");
    auto options = https.options();
    // Only the overall limit is cut to 300 ms; the quiet limit keeps the fixture's value, so it is
    // the overall one that is tested here.
    options.timeout = std::chrono::milliseconds(300);
    QtCalendarFetch fetch(options);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(10);
    std::optional<app::CalendarFetched> got;
    fetch.fetch(https.url("/slow.ics"), [&](app::CalendarFetched result) { got = std::move(result); });
    ASSERT_TRUE(test::runUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, refusal(Failure::Reason::unreachable));
    EXPECT_EQ(https.server.waiting("/slow.ics"), 1) << "the server never answered";
    // A 10 ms timer could tick about 30 times in 300 ms. Asking for more than 5 leaves room for a
    // busy machine, yet fails if the fetch blocks the thread.
    EXPECT_GT(ticks, 5) << "the main thread's timers ran while the fetch waited";
}

// The planner over the real client: the feed merged under its link, and a link removed while its
// feed downloads leaves the plan as the removal made it.
struct PlannerOverHttps {
    Https https;
    QtMainQueue main;
    app::test::PlannerRig rig;
    // Declared last so that it is destroyed first, while the rig, the queue and the server it
    // works with still exist.
    std::unique_ptr<app::LivePlanner> planner;

    // `keyring`: where the links are kept; the rig's memory by default.
    explicit PlannerOverHttps(std::shared_ptr<app::Keyring> keyring = {}) {
        rig.setNow(core::Date{1'797'422'400}); // 16 December 2026, 12:00 UTC
        // Set before make, so the planner is built over the real client.
        rig.fetch = std::make_shared<QtCalendarFetch>(https.options());
        planner = rig.make(main, std::move(keyring));
        planner->load();
    }
    // The outer optional says whether an answer came, the inner one holds its message, where
    // nullopt means success. A wait that runs out returns "no answer", so it can't pass for
    // success.
    std::optional<std::string> wait(const std::function<void(app::Planner::Answer)>& start) {
        std::optional<std::optional<std::string>> answer;
        start([&](std::optional<std::string> said) { answer = std::move(said); });
        EXPECT_TRUE(test::runUntil([&] { return answer.has_value(); }));
        return answer.value_or("no answer");
    }
};

TEST(QtCalendarFetchPlanner, MergesAGoodFeedUnderItsLinkAndKeepsTheAddressSecret) {
    app::test::LogCapture log;
    PlannerOverHttps p;
    p.https.server.answer("/s3cr3t.ics", {.status = 200, .headers = {}, .body = feed});
    const std::string address = p.https.url("/s3cr3t.ics");
    EXPECT_EQ(p.wait([&](auto done) { p.planner->connectCalendar(address, "Biology", std::move(done)); }), std::nullopt);
    ASSERT_EQ(p.rig.links().size(), 1u);
    const auto& link = p.rig.links()[0];
    // The link kept in the settings names only the host; the full address is read back from the
    // vault under the link's id.
    EXPECT_EQ(link.host, "127.0.0.1");
    EXPECT_EQ(*p.rig.vault->store(link.id)->load(), address);
    ASSERT_EQ(p.planner->plan().assignments.size(), 1u);
    const auto& essay = p.planner->plan().assignments[0];
    EXPECT_EQ(essay.title, "Essay");
    EXPECT_EQ(essay.source, app::LivePlanner::sourceOf(link.id));
    EXPECT_EQ(essay.notes, "Biology");
    EXPECT_EQ(p.planner->calendarTag(essay.source), "Biology");
    EXPECT_EQ(p.rig.hub->now.plannerDue.size(), 1u);
    for (const auto& line : log.lines) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

TEST(QtCalendarFetchPlanner, ALinkRemovedWhileItDownloadsLeavesThePlanAlone) {
    PlannerOverHttps p;
    p.https.server.answer("/feed.ics", {.status = 200, .headers = {}, .body = feed});
    ASSERT_EQ(p.wait([&](auto done) { p.planner->connectCalendar(p.https.url("/feed.ics"), {}, std::move(done)); }),
              std::nullopt);
    const core::Uuid id = p.rig.links().at(0).id;

    // From here the server takes requests for the feed but leaves them open, which gives the test
    // time to remove the link in the middle of a sync.
    p.https.server.hold("/feed.ics");
    std::optional<std::optional<std::string>> answer;
    p.planner->syncCalendar(id, [&](std::optional<std::string> said) { answer = std::move(said); });
    // Removing the link only after the request has reached the server makes sure a download is
    // really under way.
    ASSERT_TRUE(test::runUntil([&] { return p.https.server.waiting("/feed.ics") == 1; }));
    p.planner->disconnectCalendar(id, false);
    // A copy, not a reference: the plan after the late answer is compared with what the removal
    // left, not with itself.
    const helpers::SchoolPlan removed = p.planner->plan();
    EXPECT_TRUE(removed.assignments.empty());
    // The late answer is a good feed, so only the missing link can be the reason that nothing is
    // merged.
    p.https.server.release("/feed.ics", {.status = 200, .headers = {}, .body = feed});
    ASSERT_TRUE(test::runUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, "That calendar isn't connected.");
    EXPECT_EQ(p.planner->plan(), removed);
    EXPECT_TRUE(p.rig.links().empty());
    EXPECT_TRUE(p.rig.hub->now.plannerDue.empty());
}

// Runs only inside tests/platform/with-keyring, which gives the test a private session bus with
// an unlocked, empty keyring.
TEST(CalendarLinkLive, ALinkReadOverHttpsIsKeptInTheKeyringAndNowhereElse) {
    if (std::getenv("KOBBLE_TEST_KEYRING") == nullptr) GTEST_SKIP() << "needs the private keyring of tests/platform/with-keyring";
    app::test::LogCapture log;
    PlannerOverHttps p(calendarLinkSecrets());
    p.https.server.answer("/s3cr3t.ics", {.status = 200, .headers = {}, .body = feed});
    const std::string address = p.https.url("/s3cr3t.ics");
    EXPECT_EQ(p.wait([&](auto done) { p.planner->connectCalendar(address, "Biology", std::move(done)); }), std::nullopt);
    ASSERT_EQ(p.rig.links().size(), 1u);
    const core::Uuid id = p.rig.links()[0].id;
    EXPECT_EQ(calendarLinkSecrets()->store(id)->load(), address) << "in the keyring";
    // A failed load and an empty store both come out as nullopt here, so this check fails only
    // when memory really holds an address.
    EXPECT_FALSE(p.rig.vault->store(id)->load().value_or(std::nullopt)) << "and not in memory";
    EXPECT_TRUE(p.planner->linkHeld(id));
    app::AppSettings settings;
    settings.calendarLinks = p.rig.links();
    // If the settings can't be encoded, the fallback is the secret itself, so the search finds it
    // and the check fails instead of passing on an empty text.
    EXPECT_EQ(core::encodeText(settings).value_or("s3cr3t").find("s3cr3t"), std::string::npos);
    EXPECT_EQ(p.wait([&](auto done) { p.planner->syncCalendar(id, std::move(done)); }), std::nullopt)
        << "read again from the keyring's address";
    EXPECT_EQ(std::ranges::count(p.https.server.requested(), QString("/s3cr3t.ics")), 2);

    p.planner->disconnectCalendar(id, false);
    // The keyring may forget the address after disconnectCalendar has returned, so the load is
    // repeated until it comes back empty.
    EXPECT_TRUE(test::runUntil([&] { return !calendarLinkSecrets()->store(id)->load().value_or(std::nullopt); }))
        << "forgotten by the keyring";
    EXPECT_FALSE(p.planner->linkHeld(id));
    for (const auto& line : log.lines) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
