#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LocalHttps.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/fixtures/TestCa.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "platform/signals/web/FeedParser.hpp"
#include "platform/signals/web/FeedSource.hpp"
#include "platform/signals/web/QtSiteProbe.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

constexpr double kExpiry = 1'900'000'000; // 2030, whole seconds

const QByteArray kNews = "<rss version=\"2.0\"><channel><title>Loopback News</title><item><title>Pets win the "
                         "cup</title><link>https://news.example/cup</link><guid>cup</guid></item></channel></rss>";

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
    auto transport = std::make_shared<QtHttpTransport>(FeedParser::maxBytes, QList{ca.certificate()});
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

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
