/*
 * Checks over a real session bus that a second launch passes its arguments to the running instance
 * and gets its answer back, and that nothing is handed over when none runs. Both launches live in
 * this process and differ by their bus connections. Forwarding waits for the answer, so it runs on
 * another thread while the event loop here serves the call.
 */
#include "platform/instance/InstanceBus.hpp"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>

namespace kobble::platform::KOBBLE_TEST_UNIT {

// Runs only on the private bus of tests/platform/with-bus.
class InstanceBusLive : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("KOBBLE_TEST_BUS")) GTEST_SKIP() << "needs the private session bus of with-bus";
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps referring to argc and argv for as long as it lives, so they
            // are static.
            static int argc = 1;
            static char name[] = "kobble_platform_tests";
            static char* argv[] = {name, nullptr};
            application = std::make_unique<QCoreApplication>(argc, argv);
        }
    }
    std::unique_ptr<QCoreApplication> application;
};

// The running one does what a second launch asks, or refuses with its sentence, which the second
// launch gets back.
TEST_F(InstanceBusLive, ASecondLaunchHandsItsArgumentsToTheRunningOne) {
    using Outcome = InstanceBus::Handover::Outcome;
    struct Case {
        std::expected<void, std::string> answer;
        Outcome outcome;
        QString refusal;
    };
    const Case cases[] = {
        {{}, Outcome::done, {}},
        {std::unexpected("The panel isn't available yet."), Outcome::refused, "The panel isn't available yet."},
    };
    for (const auto& c : cases) {
        QStringList received;
        QEventLoop loop;
        InstanceBus running([&](const QStringList& arguments) {
            received = arguments;
            // This only marks the loop to end: the handler still returns its answer before `exec`
            // does.
            loop.quit();
            return c.answer;
        });
        ASSERT_EQ(running.claim(), InstanceBus::Claim::owned);

        // The second launch has a connection of its own and waits for the answer off this thread.
        auto second = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second-launch");
        InstanceBus other({});
        EXPECT_EQ(other.claim(second), InstanceBus::Claim::takenByAnother);
        // The launch policy matters: a deferred task would start only at `get`, and the loop
        // before it would never be told to quit.
        auto delivered = std::async(std::launch::async, [second] {
            return InstanceBus::forward({"kobble:pet/Momo", "--quiet"}, second);
        });
        loop.exec();
        const auto handover = delivered.get();
        EXPECT_EQ(handover.outcome, c.outcome);
        EXPECT_EQ(handover.refusal, c.refusal);
        EXPECT_EQ(received, (QStringList{"kobble:pet/Momo", "--quiet"}));
        QDBusConnection::disconnectFromBus("second-launch");
        // The shared connection outlives `running`, so object and name are given up by hand.
        // Otherwise the next case would start with them still registered, and the test below would
        // find an instance.
        QDBusConnection::sessionBus().unregisterObject(InstanceBus::objectPath);
        QDBusConnection::sessionBus().unregisterService(InstanceBus::serviceName);
    }
}

TEST_F(InstanceBusLive, WithNoRunningKobbleNothingIsHandedOver) {
    EXPECT_EQ(InstanceBus::forward({"anything"}).outcome, InstanceBus::Handover::Outcome::unanswered);
}

} // namespace kobble::platform::KOBBLE_TEST_UNIT
