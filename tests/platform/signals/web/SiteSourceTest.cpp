/*
 * Tests the site checks in two halves. `SiteSource` runs inside a `SignalHub` with a hand-driven
 * clock and a probe that answers at once, so its schedule, limits and events can be checked
 * without a network. `QtSiteProbe` then makes real connections to a small server on the loopback
 * address. That server lives on the test's own thread, so it replies only while `runUntil` lets Qt
 * handle events.
 */
#include "platform/signals/web/checks/SiteSource.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "platform/signals/web/checks/QtSiteProbe.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::SignalKind;
using signals::SiteTarget;
namespace event = signals::event;

// A probe that finds every web target up with a certificate and every port closed, and counts
// the checks it was asked for.
struct CountingProbe final : SiteProbe {
    void web(const std::string& url, bool readCertificate, WebDone done) override {
        // The suffix shows in the recorded checks whether a certificate was asked for.
        note(url + (readCertificate ? " +cert" : ""));
        done({.ok = true,
              .status = 200,
              .certificate = readCertificate ? std::optional(core::Date{9}) : std::nullopt});
    }
    void port(const std::string& host, int port, PortDone done) override {
        note(host + ":" + std::to_string(port));
        done(false);
    }
    // Notes the check before `done` is called, so a test that waits on `count()` may still be
    // ahead of the reports.
    void note(std::string check) {
        std::scoped_lock hold(lock);
        checks.push_back(std::move(check));
    }
    std::size_t count() {
        std::scoped_lock hold(lock);
        return checks.size();
    }
    // Guards `checks`. It is not recursive: code that already holds it must read `checks` directly
    // and not call `count()`.
    std::mutex lock;
    std::vector<std::string> checks;
};

struct SiteFixture {
    // Declared first so that the Qt application exists before the other members are built.
    bool qt = (test::ensureCoreApplication(), true);
    // The probe, clock and scheduler stand before the hub because its construction uses them.
    // Members are destroyed in reverse order, so the hub also goes before they do.
    std::shared_ptr<CountingProbe> probe = std::make_shared<CountingProbe>();
    test::ManualTimerClock clock;
    signals::test::ManualScheduler scheduler;
    signals::SignalHub hub{{std::make_shared<SiteSource>(probe, clock)}, scheduler};
    signals::SignalStream<signals::SignalEvent> events = hub.events();
};

// Label and host are the same for every URL, so the tests tell these targets apart by `url` alone.
SiteTarget web(std::string url) {
    return {.kind = SiteTarget::Kind::web, .label = "Shop", .url = url, .host = "shop.example.org"};
}

TEST(SiteSource, ChecksTheFirstTenTargetsEveryMinuteAtMost) {
    SiteFixture f;
    signals::SourceConfig config;
    // Shorter than the one-minute minimum, so the source has to wait longer than it is told.
    config.siteInterval = 30;
    // Two targets more than the source checks: nas:11 and nas:12 must not reach the probe.
    for (int port = 1; port <= 12; ++port)
        config.siteTargets.push_back({.kind = SiteTarget::Kind::port,
                                      .url = "tcp://nas:" + std::to_string(port),
                                      .host = "nas",
                                      .port = port});
    f.hub.setNeeded({SignalKind::site}, config);
    ASSERT_TRUE(test::runUntil([&] { return f.probe->count() == 10; }));
    f.clock.advance(59.9); // a 30 s interval would have ticked by now
    f.clock.advance(0.1);
    // Two rounds of ten make 20. The wait accepts more so that surplus checks show up in the exact
    // comparison below.
    ASSERT_TRUE(test::runUntil([&] { return f.probe->count() >= 20; }));
    // Needing no signals stops the checks before the list is examined.
    f.hub.setNeeded({}, config);
    std::scoped_lock hold(f.probe->lock);
    EXPECT_EQ(f.probe->checks.size(), 20u);
    EXPECT_EQ(f.probe->checks.back(), "nas:10");
}

TEST(SiteSource, ReportsEachCheckAndTheCertificatesOfHttpsSitesWhenAsked) {
    SiteFixture f;
    signals::SourceConfig config;
    config.siteTargets = {web("https://shop.example.org/"), web("http://nas.local/")};
    config.siteCertificates = true;
    f.hub.setNeeded({SignalKind::site}, config);
    // The probe hears of a check before it reports, so the wait is for the reports.
    std::vector<signals::SignalEvent> seen;
    // Three reports are due: one check for each of the two sites and one certificate. They may
    // arrive over several looks, so they are gathered in `seen`.
    ASSERT_TRUE(test::runUntil([&] {
        for (auto& event : f.events.takeAll())
            seen.push_back(std::move(event));
        return seen.size() >= 3;
    }));
    f.hub.setNeeded({}, config);
    EXPECT_EQ(f.probe->checks,
              (std::vector<std::string>{"https://shop.example.org/ +cert", "http://nas.local/"}));
    // The certificate comes straight after its own site's check. The plain-HTTP site has none,
    // although certificates are switched on.
    const std::vector<signals::SignalEvent> expected{
        event::SiteChecked{"https://shop.example.org/", true, 200, "Shop"},
        event::SiteCertificate{"https://shop.example.org/", "Shop", core::Date{9}},
        event::SiteChecked{"http://nas.local/", true, 200, "Shop"}};
    EXPECT_EQ(seen, expected);
}

// A loopback server: "/ok" answers 200, "/here" redirects to "/ok", "/away" to a public
// plain-HTTP address, "/endless" answers 200 with four times the probe's cap and promises far
// more, anything else is 404.
class RedirectingServer {
public:
    RedirectingServer() {
        // No port is given, so the system picks a free one, which `url()` and `port()` read back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { answer(socket); });
        });
    }
    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    int port() const { return server_.serverPort(); }

private:
    static void answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        if (request.startsWith("GET /endless ")) {
            // The body never reaches its promised length and the connection stays open, so the
            // probe can finish in time only by stopping at its cap.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n" +
                          QByteArray(4 * QtSiteProbe::maxBody, 'x'));
            return;
        }
        QByteArray head = "HTTP/1.1 404 Not Found\r\n";
        // The space after the path makes the match exact: "/okay" would stay a 404.
        if (request.startsWith("GET /ok ")) head = "HTTP/1.1 200 OK\r\n";
        if (request.startsWith("GET /here ")) head = "HTTP/1.1 301 Moved\r\nLocation: /ok\r\n";
        if (request.startsWith("GET /away "))
            head = "HTTP/1.1 301 Moved\r\nLocation: http://203.0.113.9/ok\r\n";
        socket->write(head + "Content-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }
    QTcpServer server_;
};

TEST(QtSiteProbe, FollowsRedirectsOnlyWhereATargetCouldPoint) {
    test::ensureCoreApplication();
    RedirectingServer server;
    QtSiteProbe probe;
    struct Case {
        const char* path;
        bool ok;
        std::optional<int> status;
    };
    // "/here" counts as up because its relative redirect leads to "/ok". "/away" is not followed,
    // so the 301 itself is the result.
    const Case cases[] = {
        {"/ok", true, 200}, {"/here", true, 200}, {"/missing", false, 404}, {"/away", false, 301},
        {"/endless", true, 200}}; // told by its status once the cap is reached, not read on
    for (const auto& c : cases) {
        std::optional<WebCheck> found;
        // The callback writes to the local `found`, so the wait below must see it called before
        // the next round.
        probe.web(server.url(c.path), false, [&](WebCheck check) { found = check; });
        ASSERT_TRUE(test::runUntil([&] { return found.has_value(); })) << c.path;
        EXPECT_EQ(found->ok, c.ok) << c.path;
        EXPECT_EQ(found->status, c.status) << c.path;
    }
}

TEST(QtSiteProbe, FindsAPortOpenOrClosed) {
    test::ensureCoreApplication();
    // Empty until the probe answers, which tells "no answer yet" apart from "closed".
    std::optional<bool> open;
    std::optional<bool> closed;
    {
        RedirectingServer server;
        QtSiteProbe probe;
        probe.port("127.0.0.1", server.port(), [&](bool answer) { open = answer; });
        ASSERT_TRUE(test::runUntil([&] { return open.has_value(); }));
    }
    // Listening and then closing yields a port number that was free a moment ago. It must be read
    // before `close()`, after which `serverPort()` returns 0.
    QTcpServer unused;
    unused.listen(QHostAddress::LocalHost);
    const int freed = unused.serverPort();
    unused.close();
    QtSiteProbe probe;
    probe.port("127.0.0.1", freed, [&](bool answer) { closed = answer; });
    ASSERT_TRUE(test::runUntil([&] { return closed.has_value(); }));
    EXPECT_TRUE(*open);
    EXPECT_FALSE(*closed);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
