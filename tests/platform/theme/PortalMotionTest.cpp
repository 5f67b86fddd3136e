/*
 * Checks how PortalMotion turns the desktop's animation setting into reduced motion, first on bare
 * values and then over a private D-Bus. In the bus test one process plays both ends: a server
 * connection answers ReadOne and sends SettingChanged, while a reader connection asks and listens.
 * Answers and signals arrive only while events run, so each step waits in runUntil for the state
 * it expects.
 */
#include "platform/theme/PortalMotion.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <gtest/gtest.h>
#include <vector>

namespace kobble::platform {
using test::PrivateBus;
namespace KOBBLE_TEST_UNIT {

TEST(PortalMotion, OnlyAnimationsTurnedOffReduceMotion) {
    struct Case {
        QVariant value;
        bool reduces;
    };
    // The sense is turned round: animations false means reduce true. The last three rows would
    // also come out false from QVariant::toBool, so converting without a look at the type would
    // wrongly reduce motion for them.
    const Case cases[] = {
        {QVariant(false), true},
        {QVariant::fromValue(QDBusVariant(QVariant(false))), true}, // ReadOne
        {QVariant(true), false},
        {QVariant(0U), false}, // not the portal's type
        {QVariant(QStringLiteral("false")), false},
        {QVariant(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(PortalMotion::reducesMotion(c.value), c.reduces) << c.value.typeName();
}

// A settings portal that answers ReadOne for the interface's animations only.
class AnimationsPortal : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false leaves the message to Qt as unhandled; true means that a reply was sent
        // from here.
        if (message.member() != QStringLiteral("ReadOne")) return false;
        const QVariantList asked = message.arguments();
        // value() gives an invalid variant past the end of the list, so a call with too few
        // arguments ends in NotFound as well.
        if (asked.value(0).toString() != QStringLiteral("org.gnome.desktop.interface") ||
            asked.value(1).toString() != QStringLiteral("enable-animations")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), {}));
            return true;
        }
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant(false)))));
        return true;
    }
};

TEST(PortalMotion, ReadsAndFollowsTheDesktopsAnimations) {
    test::ensureCoreApplication();
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";

    AnimationsPortal portal;
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-motion-portal"));
    // Name and object are registered before the reader exists, so its first question finds someone
    // to answer it.
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    ASSERT_TRUE(server.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal));
    {
        // The inner block destroys the reader before its connection is closed by name below.
        PortalMotion reader(QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-motion-reader")));
        // What the stage and the panel are told: the portal's answer, then each change once, other
        // keys not at all.
        std::vector<bool> told;
        // Set before events run, so the portal's first answer is among what is told.
        reader.watch([&](bool reduce) { told.push_back(reduce); });
        ASSERT_TRUE(test::runUntil([&] { return reader.reduceMotion(); }));

        // Another key first, then the animations back on: the reader ends on the second.
        const auto announce = [&](const char* key, bool value) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                             QStringLiteral("org.freedesktop.portal.Settings"),
                                                             QStringLiteral("SettingChanged"));
            // Group, key and wrapped value, in the order the portal's signal carries them.
            signal << QStringLiteral("org.gnome.desktop.interface") << QString::fromUtf8(key)
                   << QVariant::fromValue(QDBusVariant(QVariant(value)));
            server.send(signal);
        };
        announce("gtk-enable-animations", false);
        announce("enable-animations", true);
        // Signals from one connection arrive in the order sent, so the other key has already been
        // dealt with when this turns.
        ASSERT_TRUE(test::runUntil([&] { return !reader.reduceMotion(); }));
        EXPECT_EQ(told, (std::vector<bool>{true, false}));
    }
    // The bus connection does not own the portal object, which is a local, so it is taken off
    // first.
    server.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    // Qt keeps connections by name until they are disconnected; a later connectToBus under the
    // same name would get the old one.
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-motion-portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-motion-reader"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
