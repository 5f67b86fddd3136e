#include "platform/nearby/AvahiNearby.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using nearby::NearbyStartError;

// The system bus the Avahi client looks for, for one test.
class SystemBusAt {
public:
    explicit SystemBusAt(const QString& address) {
        if (const char* was = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) was_ = was;
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8().constData(), 1);
    }
    ~SystemBusAt() {
        if (was_)
            setenv("DBUS_SYSTEM_BUS_ADDRESS", was_->c_str(), 1);
        else
            unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }

private:
    std::optional<std::string> was_;
};

TEST(AvahiNearby, WithoutADaemonNothingIsPublishedBrowsedOrResolved) {
    test::ensureCoreApplication();
    // A system bus on which no avahi-daemon answers, and none at all.
    test::PrivateBus bus(test::PrivateBus::Kind::system);
    ASSERT_FALSE(bus.address().isEmpty());
    for (const QString& address : {bus.address(), QString("unix:path=/nonexistent/kobble-bus")}) {
        SCOPED_TRACE(address.toStdString());
        const SystemBusAt systemBus(address);
        const avahi::Parts parts = avahiNearby();
        EXPECT_EQ(parts.publisher->publish({"0a1b2c3d", 4000, {{"v", "2"}}}),
                  std::unexpected(NearbyStartError::noDaemon));
        bool found = false;
        EXPECT_EQ(parts.browser->start([&](const auto&) { found = true; }),
                  std::unexpected(NearbyStartError::noDaemon));
        std::optional<std::optional<nearby::NearbyResolved>> resolved;
        const auto resolving = parts.resolver->resolve({"0a1b2c3d", std::nullopt, 1, nearby::NearbyIpProtocol::v4},
                                                       [&](auto answer) { resolved = std::move(answer); });
        EXPECT_FALSE(resolved.has_value());
        ASSERT_TRUE(test::runUntil([&] { return resolved.has_value(); }));
        EXPECT_EQ(*resolved, std::nullopt);
        EXPECT_FALSE(found);
        parts.publisher->withdraw();
        parts.browser->stop();
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
