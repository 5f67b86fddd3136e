#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LocalHttps.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/fixtures/TestCa.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "platform/signals/web/feeds/FeedParser.hpp"
#include "platform/signals/web/feeds/FeedSource.hpp"
#include "platform/signals/web/checks/QtSiteProbe.hpp"
#include "platform/signals/web/StatusSource.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

constexpr double kExpiry = 1'900'000'000; // 2030, whole seconds

const QByteArray kNews = "<rss version=\"2.0\"><channel><title>Loopback News</title><item><title>Pets win the "
                         "cup</title><link>https://news.example/cup</link><guid>cup</guid></item></channel></rss>";

using Answer = test::LocalHttps::Answer;

// A server on loopback under an authority of the test's own.
struct Https {
    bool application = (test::ensureCoreApplication(), true); // before the server's sockets
    test::TestCa authority;
    test::LocalHttps server{authority.issue(core::Date::fromSeconds(kExpiry))};
    std::string url(const QString& path) const { return server.url(path).toStdString(); }
    // The same server's address over plain HTTP, which nothing answers.
    QByteArray plain(const QString& path) const { return server.url(path).replace("https:", "http:").toUtf8(); }
};

std::expected<HttpReply, HttpTransport::Error> got(HttpTransport& transport, const std::string& url) {
    std::optional<std::expected<HttpReply, HttpTransport::Error>> reply;
    transport.get(url, [&](auto answer) { reply = std::move(answer); });
    EXPECT_TRUE(test::runUntil([&] { return reply.has_value(); })) << url;
    return reply.value_or(std::unexpected(HttpTransport::Error::unreachable));
}

// The headlines announced since last asked, as "source: title".
std::vector<std::string> announced(signals::SignalStream<signals::SignalEvent>& events) {
    std::vector<std::string> titles;
    for (const auto& event : events.takeAll())
        if (const auto* headlines = std::get_if<signals::event::Headlines>(&event))
            for (const auto& headline : headlines->items) titles.push_back(headline.source + ": " + headline.title);
    return titles;
}

std::optional<WebCheck> checked(QtSiteProbe& probe, const std::string& url) {
    std::optional<WebCheck> result;
    probe.web(url, true, [&result](WebCheck check) { result = check; });
    EXPECT_TRUE(test::runUntil([&] { return result.has_value(); }));
    return result;
}

TEST(HttpsChecks, ANewsFeedIsReadOverHttpsFromATrustedServer) {
    test::ensureCoreApplication();
    const test::TestCa ca;
    test::LocalHttps server(ca.issue(core::Date::fromSeconds(kExpiry)));
    server.answer("/news.xml", {.status = 200, .headers = {{"Content-Type", "application/xml"}}, .body = kNews});
    ASSERT_TRUE(server.listening());
    test::ManualTimerClock clock;
    signals::test::ManualScheduler scheduler;
    auto transport = std::make_shared<QtHttpTransport>(
        QtHttpTransport::Options{.bodyLimit = FeedParser::maxBytes, .trusted = {ca.certificate()}});
    signals::SignalHub hub({std::make_shared<FeedSource>(transport, clock)}, scheduler);
    auto events = hub.events();
    signals::SourceConfig config;
    config.feedURLs = {server.url("/news.xml").toStdString()};
    hub.setNeeded({signals::SignalKind::feeds}, config);

    std::vector<std::string> titles;
    ASSERT_TRUE(test::runUntil([&] {
        for (const auto& event : events.takeAll())
            if (const auto* headlines = std::get_if<signals::event::Headlines>(&event))
                for (const auto& headline : headlines->items) titles.push_back(headline.source + ": " + headline.title);
        return !titles.empty();
    }));
    EXPECT_EQ(titles, std::vector<std::string>{"Loopback News: Pets win the cup"});
    hub.stopAll();
}

TEST(HttpsChecks, ASiteCheckReadsTheCertificatesExpiryOnlyWhereTheAuthorityIsTrusted) {
    test::ensureCoreApplication();
    const test::TestCa ca;
    test::LocalHttps server(ca.issue(core::Date::fromSeconds(kExpiry)));
    server.answer("/health", {.status = 200, .headers = {}, .body = "ok"});
    ASSERT_TRUE(server.listening());

    QtSiteProbe trusting({ca.certificate()});
    const auto good = checked(trusting, server.url("/health").toStdString());
    ASSERT_TRUE(good);
    EXPECT_TRUE(good->ok);
    EXPECT_EQ(good->status, 200);
    EXPECT_EQ(good->certificate, core::Date::fromSeconds(kExpiry));

    QtSiteProbe stranger;
    const auto refused = checked(stranger, server.url("/health").toStdString());
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok) << "a certificate of an authority the client does not know fails the check";
    EXPECT_FALSE(refused->status);
}

TEST(HttpsChecks, TheFeedTransportFollowsSafeRedirectsAndTakesNoBrokenOrOversizedAnswer) {
    Https https;
    ASSERT_TRUE(https.server.listening());
    https.server.answer("/news.xml", {.status = 200, .headers = {}, .body = kNews});
    https.server.answer("/moved", {.status = 301, .headers = {{"Location", "/news.xml"}}, .body = {}});
    https.server.answer("/to-plain", {.status = 301, .headers = {{"Location", https.plain("/news.xml")}}, .body = {}});
    https.server.answer("/gone", {.status = 404, .headers = {}, .body = "no such feed"});
    https.server.breakOff("/broken", {.status = 200, .headers = {}, .body = kNews});
    https.server.answer("/huge", {.status = 200, .headers = {}, .body = QByteArray(4'000'000, 'x')});
    https.server.endless("/endless", {.status = 200, .headers = {}, .body = QByteArray(4'000'000, 'x')});
    QtHttpTransport transport({.bodyLimit = FeedParser::maxBytes,
                               .timeoutMs = FeedSource::timeoutMs,
                               .trusted = {https.authority.certificate()},
                               .accept = FeedSource::accepts});
    struct Case {
        const char* path;
        std::expected<HttpReply, HttpTransport::Error> reply;
    };
    const Case cases[] = {
        {"/news.xml", HttpReply{200, kNews.toStdString()}},
        {"/moved", HttpReply{200, kNews.toStdString()}},
        {"/to-plain", std::unexpected(HttpTransport::Error::unreachable)}, // never down to plain HTTP
        {"/gone", HttpReply{404, "no such feed"}},
        {"/broken", std::unexpected(HttpTransport::Error::unreachable)},
        {"/huge", std::unexpected(HttpTransport::Error::tooLarge)},
        {"/endless", std::unexpected(HttpTransport::Error::tooLarge)}, // told at once, not at the timeout
    };
    for (const auto& c : cases) {
        const auto reply = got(transport, https.url(c.path));
        EXPECT_EQ(reply.has_value(), c.reply.has_value()) << c.path;
        if (reply && c.reply) {
            EXPECT_EQ(reply->status, c.reply->status) << c.path;
            EXPECT_EQ(reply->body, c.reply->body) << c.path;
        } else if (!reply && !c.reply) {
            EXPECT_EQ(reply.error(), c.reply.error()) << c.path;
        }
    }
    EXPECT_TRUE(https.server.lastRequest().contains("\r\nAccept: " + QByteArray(FeedSource::accepts)));
}

// A signed request is answered by the host it was signed for; its signature goes nowhere else.
TEST(HttpsChecks, ASignedRequestFollowsNoRedirect) {
    Https https;
    ASSERT_TRUE(https.server.listening());
    https.server.answer("/news.xml", {.status = 200, .headers = {}, .body = kNews});
    https.server.answer("/moved", {.status = 307, .headers = {{"Location", "/news.xml"}}, .body = {}});
    QtHttpTransport transport({.trusted = {https.authority.certificate()}});
    std::optional<std::expected<HttpReply, HttpTransport::Error>> reply;
    transport.get(https.url("/moved"), {{"x-signature", "c2lnbmVk"}}, [&](auto answer) { reply = std::move(answer); });
    ASSERT_TRUE(test::runUntil([&] { return reply.has_value(); }));
    ASSERT_TRUE(reply->has_value());
    EXPECT_EQ((*reply)->status, 307);
    EXPECT_EQ(https.server.requested(), std::vector<QString>{"/moved"});
}

TEST(HttpsChecks, AnAnswerThatNeverEndsIsGivenUpOnTime) {
    Https https;
    ASSERT_TRUE(https.server.listening());
    https.server.hold("/slow.xml");
    QtHttpTransport transport({.timeoutMs = 300, .trusted = {https.authority.certificate()}});
    EXPECT_EQ(got(transport, https.url("/slow.xml")), std::unexpected(HttpTransport::Error::unreachable));
    EXPECT_EQ(https.server.waiting("/slow.xml"), 1);
}

TEST(HttpsChecks, ASlowFeedHoldsUpNoOtherAndStillCountsWhenItComes) {
    Https https;
    ASSERT_TRUE(https.server.listening());
    https.server.hold("/slow.xml");
    https.server.answer("/moved", {.status = 302, .headers = {{"Location", "/news.xml"}}, .body = {}});
    https.server.answer("/news.xml", {.status = 200, .headers = {}, .body = kNews});
    test::ManualTimerClock clock;
    signals::test::ManualScheduler scheduler;
    auto transport = std::make_shared<QtHttpTransport>(
        QtHttpTransport::Options{.bodyLimit = FeedParser::maxBytes, .trusted = {https.authority.certificate()}});
    signals::SignalHub hub({std::make_shared<FeedSource>(transport, clock)}, scheduler);
    auto events = hub.events();
    signals::SourceConfig config;
    config.feedURLs = {https.url("/slow.xml"), https.url("/moved")};
    hub.setNeeded({signals::SignalKind::feeds}, config);

    std::vector<std::string> titles;
    ASSERT_TRUE(test::runUntil([&] {
        std::ranges::move(announced(events), std::back_inserter(titles));
        return !titles.empty();
    }));
    EXPECT_EQ(titles, std::vector<std::string>{"Loopback News: Pets win the cup"});
    EXPECT_EQ(https.server.waiting("/slow.xml"), 1);

    const QByteArray slow = "<feed><title>Slow</title><entry><title>Late but here</title>"
                            "<link href=\"https://slow.example/1\"/></entry></feed>";
    https.server.release("/slow.xml", {.status = 200, .headers = {}, .body = slow});
    titles.clear();
    ASSERT_TRUE(test::runUntil([&] {
        std::ranges::move(announced(events), std::back_inserter(titles));
        return !titles.empty();
    }));
    EXPECT_EQ(titles, std::vector<std::string>{"Slow: Late but here"});
    hub.stopAll();
}

TEST(HttpsChecks, TheStatusFeedIsReadOverHttpsAndABrokenAnswerOnlyMarksItUnreachable) {
    Https https;
    ASSERT_TRUE(https.server.listening());
    const QByteArray document =
        R"({"updated":1800000000,"services":[{"id":"mail","name":"Mail","state":"partial","summary":"Slow sends"}]})";
    https.server.answer("/v1/status", {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = document});
    test::ManualTimerClock clock;
    signals::test::ManualScheduler scheduler;
    auto transport = std::make_shared<QtHttpTransport>(QtHttpTransport::Options{.trusted = {https.authority.certificate()}});
    signals::SignalHub hub({std::make_shared<StatusSource>(transport, clock)}, scheduler);
    signals::SourceConfig config;
    config.statusURL = https.url("/v1/status");
    hub.setNeeded({signals::SignalKind::status}, config);
    clock.advance(0.1);
    ASSERT_TRUE(test::runUntil([&] { return hub.snapshot().serviceStatus.has_value(); }));
    const auto read = hub.snapshot();
    EXPECT_EQ(read.serviceStatus->report("mail")->summary, "Slow sends");
    EXPECT_TRUE(read.serviceStatusReachable);

    https.server.breakOff("/v1/status", {.status = 200, .headers = {}, .body = document});
    clock.advance(StatusSource::interval);
    ASSERT_TRUE(test::runUntil([&] { return !hub.snapshot().serviceStatusReachable; }));
    EXPECT_EQ(hub.snapshot().serviceStatus, read.serviceStatus);
    EXPECT_EQ(hub.snapshot().serviceStatusFetched, read.serviceStatusFetched);
    hub.stopAll();
}

TEST(HttpsChecks, ASiteCheckOverHttpsKeepsItsRedirectsOnTheUsersTerms) {
    Https https;
    ASSERT_TRUE(https.server.listening());
    https.server.answer("/ok", {.status = 200, .headers = {}, .body = "ok"});
    https.server.answer("/moved", {.status = 301, .headers = {{"Location", "/ok"}}, .body = {}});
    https.server.answer("/to-public", {.status = 302, .headers = {{"Location", "http://203.0.113.9/ok"}}, .body = {}});
    https.server.answer("/down", {.status = 503, .headers = {}, .body = {}});
    QtSiteProbe probe({https.authority.certificate()});
    struct Case {
        const char* path;
        bool ok;
        std::optional<int> status;
    };
    const Case cases[] = {{"/ok", true, 200}, {"/moved", true, 200}, {"/to-public", false, 302}, {"/down", false, 503}};
    for (const auto& c : cases) {
        const auto check = checked(probe, https.url(c.path));
        ASSERT_TRUE(check) << c.path;
        EXPECT_EQ(check->ok, c.ok) << c.path;
        EXPECT_EQ(check->status, c.status) << c.path;
        EXPECT_EQ(check->certificate, core::Date::fromSeconds(kExpiry)) << c.path;
    }
    EXPECT_EQ(https.server.requested(), (std::vector<QString>{"/ok", "/moved", "/ok", "/to-public", "/down"}));
}

TEST(HttpsChecks, ACertificateThatHasRunOutFailsTheCheckAndStillTellsItsDate) {
    test::ensureCoreApplication();
    const test::TestCa ca;
    const core::Date ranOut = core::Date::fromSeconds(std::floor(core::Date::now().secondsSince1970) - 600);
    test::LocalHttps server(ca.issue(ranOut));
    server.answer("/health", {.status = 200, .headers = {}, .body = "ok"});
    ASSERT_TRUE(server.listening());
    QtSiteProbe probe({ca.certificate()});
    const auto check = checked(probe, server.url("/health").toStdString());
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->ok);
    EXPECT_FALSE(check->status);
    EXPECT_EQ(check->certificate, ranOut);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
