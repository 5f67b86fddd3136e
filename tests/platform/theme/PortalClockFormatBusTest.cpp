#include "platform/theme/PortalClockFormat.hpp"

#include "core/fixtures/HeldClockStyle.hpp"
#include "core/time/ClockTexts.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/theme/fixtures/SettingsPortalBus.hpp"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <gtest/gtest.h>

#include <vector>

namespace kobble::platform {
using core::HourCycle;
namespace KOBBLE_TEST_UNIT {

// A settings portal on a GNOME desktop set to the 24-hour clock; it answers ReadOne only for the
// clock's own group and key.
class FakePortal : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QList<QVariant> arguments = message.arguments();
        if (message.member() == QStringLiteral("ReadOne") && arguments.size() == 2 &&
            arguments[0].toString() == QStringLiteral("org.gnome.desktop.interface") &&
            arguments[1].toString() == QStringLiteral("clock-format")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QStringLiteral("24h")))));
        } else {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), {}));
        }
        return true;
    }
};

// The desktop's choice reaches the times the program writes as the program wires it at start: the
// locale's own clock until the portal answers, then the desktop's, and each change after it.
TEST(PortalClockFormat, TheDesktopsClockIsReadWithoutWaitingAndFollowed) {
    test::ensureCoreApplication();
    FakePortal answers;
    test::SettingsPortalBus portal(answers);
    ASSERT_FALSE(portal.address().isEmpty()) << "dbus-daemon did not start";
    const core::test::HeldClockStyle held({.locale = "en-US"});
    const auto shown = [] {
        return core::ClockTexts{.calendar = *core::Calendar::inTimeZone("UTC")}.time(core::Date::fromSeconds(58'200));
    };

    PortalClockFormat reader(portal.reader());
    EXPECT_EQ(reader.hours(), HourCycle::regional);
    std::vector<HourCycle> seen;
    reader.watch([&](HourCycle hours) {
        seen.push_back(hours);
        core::ClockStyle::setHours(hours);
    });
    EXPECT_EQ(shown(), "4:10\u202fPM");
    ASSERT_TRUE(test::runUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(shown(), "16:10");

    portal.announce("org.gnome.desktop.interface", "enable-animations", QVariant(false)); // another key: ignored
    portal.announce("org.gnome.desktop.interface", "clock-format", QVariant(QStringLiteral("12h")));
    ASSERT_TRUE(test::runUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(shown(), "4:10\u202fPM");
    portal.announce("org.gnome.desktop.interface", "clock-format", QVariant(QStringLiteral("sundial")));
    ASSERT_TRUE(test::runUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector{HourCycle::twentyFour, HourCycle::twelve, HourCycle::regional}))
        << "a value it does not know leaves the locale's own clock";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
