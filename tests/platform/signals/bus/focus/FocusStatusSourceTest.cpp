#include "platform/signals/bus/focus/FocusStatusSource.hpp"
#include "core/fixtures/Patience.hpp"

#include "app/fixtures/LogCapture.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/signals/bus/fixtures/SourceHub.hpp"
#include "platform/theme/fixtures/SettingsPortalBus.hpp"

#include <QDBusVariant>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
using test::SourceHub;
namespace KOBBLE_TEST_UNIT {

const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");
const QString serverInterface = QStringLiteral("org.freedesktop.Notifications");

QDBusConnection client(const PrivateBus& bus) {
    return QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-focus-source"));
}

TEST(FocusStatusSourceLive, FollowsTheServersInhibitedWhereItHasOne) {
    test::ensureCoreApplication();
    PrivateBus bus;
    BusMock server(bus.address(), false, serverInterface,
                   {QStringLiteral("--template"), QStringLiteral("notification_daemon")});
    ASSERT_TRUE(server.started()) << "dbusmock's notification_daemon template did not start";
    // The template's server has no Inhibited, as many do not; the property comes later, announced.
    {
        SourceHub hub(std::make_shared<FocusStatusSource>(client(bus)));
        hub.need(signals::SignalKind::focusStatus);
        server.control(serverPath, QStringLiteral("AddProperty"),
                       {serverInterface, QStringLiteral("Inhibited"), QVariant::fromValue(QDBusVariant(false))});
        // The source subscribes as it starts, on the bus's time: an announcement made before its
        // subscription reaches the bus is not heard, so each is made again until it is.
        const auto announceUntilHeard = [&](bool inhibited) {
            for (QDeadlineTimer deadline(kobble::test::patienceMs); !deadline.hasExpired();) {
                server.control(serverPath, QStringLiteral("UpdateProperties"),
                               {serverInterface, QVariantMap{{QStringLiteral("Inhibited"), inhibited}}});
                if (test::runUntil([&] { return hub.snapshot().focusOn == inhibited; }, QDeadlineTimer(200)))
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(announceUntilHeard(true));
        ASSERT_TRUE(announceUntilHeard(false));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-focus-source"));
}

// Either the server's Inhibited or GNOME's banners turned off holds notifications back; one that
// tells and does not makes Focus off; neither telling leaves it unknown.
TEST(FocusStatusSource, EitherTheServerOrGnomesBannersTurnFocusOn) {
    struct Case {
        std::optional<bool> inhibited;
        std::optional<bool> showBanners;
        std::optional<bool> focus;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt}, {true, std::nullopt, true},  {false, std::nullopt, false},
        {std::nullopt, false, true},                {std::nullopt, true, false}, {false, false, true},
        {true, true, true},                         {false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FocusStatusSource::focusOf(c.inhibited, c.showBanners), c.focus)
            << c.inhibited.value_or(2) << " " << c.showBanners.value_or(2);
}

// GNOME's Do Not Disturb, where its notification server has no Inhibited: the banners turned off
// are Focus on, read at start and followed as they change.
TEST(FocusStatusSourceLive, FollowsGnomesBannersThroughTheSettingsPortal) {
    test::ensureCoreApplication();
    test::OneSettingPortal portal(QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"),
                                  QVariant(false));
    test::SettingsPortalBus bus(portal);
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    {
        SourceHub hub(std::make_shared<FocusStatusSource>(bus.reader()));
        hub.need(signals::SignalKind::focusStatus);
        ASSERT_TRUE(test::runUntil([&] { return hub.snapshot().focusOn == true; }));
        bus.announce("org.gnome.desktop.notifications", "show-banners", QVariant(true));
        ASSERT_TRUE(test::runUntil([&] { return hub.snapshot().focusOn == false; }));
    }
}

TEST(FocusStatusSourceLive, WithoutANotificationServerFocusStaysUnknown) {
    test::ensureCoreApplication();
    PrivateBus bus;
    app::test::LogCapture log;
    {
        SourceHub hub(std::make_shared<FocusStatusSource>(client(bus)));
        hub.need(signals::SignalKind::focusStatus);
        ASSERT_TRUE(test::runUntil([&] { return !log.lines.empty(); }));
        EXPECT_FALSE(hub.snapshot().focusOn.has_value());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-focus-source"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
