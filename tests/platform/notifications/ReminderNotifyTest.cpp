/*
 * Follows a reminder from the helpers' state through DesktopShell to a mocked notification server
 * on a private bus, and counts the D-Bus calls that arrive there. The test owns the time: the
 * shell reads a local Date through a lambda, so moving that variable and calling deliverDue is
 * what makes a reminder due. The calls go out asynchronously, so the counts are awaited with
 * runUntil, which asks callsOf again until the number fits.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/helpers/LiveHelpers.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/notifications/DesktopShell.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"

#include <gtest/gtest.h>

#include <QDBusArgument>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

constexpr auto daemonPath = "/org/freedesktop/Notifications";

// How often the mock server was called with `method`.
int callsOf(const test::BusMock& server, const QString& method) {
    const QDBusMessage answer = server.control(QString::fromLatin1(daemonPath), QStringLiteral("GetMethodCalls"), {method});
    // An error reply becomes -1, which equals none of the expected counts, so a mock that cannot
    // answer isn't mistaken for one that was never called.
    if (answer.type() != QDBusMessage::ReplyMessage) return -1;
    const auto calls = qvariant_cast<QDBusArgument>(answer.arguments().front());
    int count = 0;
    calls.beginArray();
    while (!calls.atEnd()) {
        // Only the number of entries matters, but the timestamp and the arguments must both be
        // read, in this order, to reach the end of the structure and move on to the next.
        quint64 at = 0;
        QVariantList arguments;
        calls.beginStructure();
        calls >> at >> arguments;
        calls.endStructure();
        ++count;
    }
    calls.endArray();
    return count;
}

// A reminder half an hour ahead waits in the program under its id, reaches the desktop's
// notification server once when due, and is taken off it when the user marks it done.
TEST(ReminderNotify, AReminderIsNotifiedOnceAtItsTimeAndDoneTakesItBack) {
    test::ensureCoreApplication();
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "no private bus";
    test::BusMock server(bus.address(), false, QStringLiteral("org.freedesktop.Notifications"),
                         {QStringLiteral("--template"), QStringLiteral("notification_daemon")});
    ASSERT_TRUE(server.started()) << "dbusmock's notification_daemon template did not start";
    const QString connection = QStringLiteral("kobble-reminders");
    {
        // The block ends the helpers, the model and the shell before the connection they use is
        // closed by name below.
        app::test::ModelFixture fixture;
        fixture.store(2);
        core::Date clock;
        auto shell = std::make_shared<DesktopShell>(QDBusConnection::connectToBus(bus.address(), connection),
                                                    [&clock] { return clock; });
        fixture.make(app::Services{.shell = shell});
        fixture.model->start();
        fixture.settle();
        // Taken after the model has started and settled, so the reminder's due time and the
        // shell's present are counted from the same origin.
        clock = fixture.model->clock()->now();
        app::LiveHelpers helpers(app::LiveHelpers::portOf(*fixture.model), fixture.model->helperCatalog(),
                                 helpers::HelperRules::all());

        ASSERT_TRUE(helpers.addReminder("stretch", clock.adding(1800), std::nullopt));
        const auto id = helpers.state().reminders.front().id.text();
        EXPECT_EQ(shell->scheduled().waiting(), std::vector{id});
        EXPECT_EQ(shell->scheduled().nextDue(), clock.adding(1800));

        // Lands exactly on the due time, not past it: a reminder due at this very second must
        // already be delivered.
        clock = clock.adding(1800);
        shell->deliverDue();
        EXPECT_TRUE(test::runUntil([&] { return callsOf(server, QStringLiteral("Notify")) == 1; }));
        helpers.markReminderDone(helpers.state().reminders.front().id);
        EXPECT_TRUE(test::runUntil([&] { return callsOf(server, QStringLiteral("CloseNotification")) == 1; }))
            << "done takes the shown notification off the screen";
        EXPECT_TRUE(shell->scheduled().waiting().empty());
        // Counted again after the close: still 1, so marking the reminder done posted nothing new.
        EXPECT_EQ(callsOf(server, QStringLiteral("Notify")), 1);
    }
    QDBusConnection::disconnectFromBus(connection);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
