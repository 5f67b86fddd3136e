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
            static int argc = 1;
            static char name[] = "kobble_platform_tests";
            static char* argv[] = {name, nullptr};
            application = std::make_unique<QCoreApplication>(argc, argv);
        }
    }
    std::unique_ptr<QCoreApplication> application;
};

TEST_F(InstanceBusLive, ASecondLaunchHandsItsArgumentsToTheRunningOne) {
    QStringList received;
    QEventLoop loop;
    InstanceBus running([&](const QStringList& arguments) {
        received = arguments;
        loop.quit();
    });
    ASSERT_EQ(running.claim(), InstanceBus::Claim::owned);

    // The second launch has a connection of its own and waits for the answer off this thread.
    auto second = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second-launch");
    InstanceBus other({});
    EXPECT_EQ(other.claim(second), InstanceBus::Claim::takenByAnother);
    auto delivered = std::async(std::launch::async, [second] {
        return InstanceBus::forward({"kobble:pet/Momo", "--quiet"}, second);
    });
    loop.exec();
    EXPECT_TRUE(delivered.get());
    EXPECT_EQ(received, (QStringList{"kobble:pet/Momo", "--quiet"}));
    QDBusConnection::disconnectFromBus("second-launch");
}

TEST_F(InstanceBusLive, WithNoRunningKobbleNothingIsHandedOver) {
    EXPECT_FALSE(InstanceBus::forward({"anything"}));
}

} // namespace kobble::platform::KOBBLE_TEST_UNIT
