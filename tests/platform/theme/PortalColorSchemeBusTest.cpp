#include "platform/theme/PortalColorScheme.hpp"
#include "core/fixtures/Patience.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace kobble::platform {
using render::ColorScheme;
using test::PrivateBus;
namespace KOBBLE_TEST_UNIT {

// A settings portal that answers ReadOne with the scheme it holds, on a thread of its own so that
// the reader's blocking call at construction gets its answer.
class FakePortal : public QDBusVirtualObject {
public:
    explicit FakePortal(uint scheme) : scheme_(scheme) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QStringLiteral("ReadOne")) return false;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant(scheme_)))));
        return true;
    }

private:
    uint scheme_;
};

TEST(PortalColorScheme, ReadsAndFollowsThePortalOnTheBus) {
    test::ensureCoreApplication();
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";

    QThread portalThread;
    FakePortal portal(1); // dark
    portal.moveToThread(&portalThread);
    portalThread.start();
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-fake-portal"));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    ASSERT_TRUE(server.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal));

    PortalColorScheme reader(QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-portal-reader")));
    EXPECT_EQ(reader.colorScheme(), ColorScheme::dark);

    std::vector<ColorScheme> seen;
    QEventLoop arrival;
    reader.watch([&](ColorScheme scheme) {
        seen.push_back(scheme);
        arrival.quit();
    });
    const auto announce = [&](const char* group, const char* key, uint value) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << QString::fromUtf8(group) << QString::fromUtf8(key) << QVariant::fromValue(QDBusVariant(QVariant(value)));
        server.send(signal);
    };
    announce("org.freedesktop.appearance", "contrast", 2); // another setting: ignored
    announce("org.freedesktop.appearance", "color-scheme", 0);
    // Runs the event loop until the signal arrives; the timer only stops a test whose bus is stuck.
    QTimer::singleShot(kobble::test::patienceMs, &arrival, &QEventLoop::quit);
    arrival.exec();
    EXPECT_EQ(seen, std::vector{ColorScheme::noPreference});
    EXPECT_EQ(reader.colorScheme(), ColorScheme::noPreference);

    server.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-fake-portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-portal-reader"));
    portalThread.quit();
    portalThread.wait();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
