#include "platform/signals/web/checks/LatencySource.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::SignalKind;

// The latency source pointed at a loopback port, with the hub's events.
struct LatencyFixture {
    explicit LatencyFixture(int port)
        : source(std::make_shared<LatencySource>(std::make_shared<QtConnectTimer>(), port, clock)) {}

    bool qt = (test::ensureCoreApplication(), true);
    test::ManualTimerClock clock;
    signals::test::ManualScheduler scheduler;
    std::shared_ptr<LatencySource> source;
    signals::SignalHub hub{{source}, scheduler};
    signals::SignalStream<signals::SignalEvent> events = hub.events();

    std::vector<signals::event::Latency> probes() {
        std::vector<signals::event::Latency> found;
        for (const auto& e : events.takeAll())
            if (const auto* latency = std::get_if<signals::event::Latency>(&e)) found.push_back(*latency);
        return found;
    }
    void start() {
        signals::SourceConfig config;
        config.pingHost = "127.0.0.1";
        hub.setNeeded({SignalKind::latency}, config);
    }
};

TEST(LatencySource, TimesAConnectionInFullScreen) {
    test::ensureCoreApplication();
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    LatencyFixture f(server.serverPort());
    f.start();
    f.hub.handle().update([](signals::SignalSnapshot& s) { s.fullScreen = true; });
    // The first probe may have run before full screen; the next one runs in it.
    f.clock.advance(LatencySource::interval);
    std::vector<signals::event::Latency> found;
    ASSERT_TRUE(test::runUntil([&] {
        for (const auto& probe : f.probes())
            found.push_back(probe);
        return !found.empty();
    }));
    ASSERT_TRUE(found.back().milliseconds.has_value());
    EXPECT_GT(*found.back().milliseconds, 0);
}

TEST(LatencySource, AClosedPortGivesNoValue) {
    test::ensureCoreApplication();
    QTcpServer unused;
    unused.listen(QHostAddress::LocalHost);
    const int freed = unused.serverPort();
    unused.close();
    LatencyFixture f(freed);
    f.hub.handle().update([](signals::SignalSnapshot& s) { s.fullScreen = true; });
    f.start();
    std::vector<signals::event::Latency> found;
    ASSERT_TRUE(test::runUntil([&] {
        for (const auto& probe : f.probes())
            found.push_back(probe);
        return !found.empty();
    }));
    EXPECT_EQ(found, std::vector<signals::event::Latency>{{std::nullopt}});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
