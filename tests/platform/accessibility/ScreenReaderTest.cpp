#include "platform/accessibility/ScreenReader.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LogLines.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/notifications/DesktopShell.hpp"

#include "core/Log.hpp"

#include <QDeadlineTimer>
#include <QProcess>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// A reminder's or a meeting's own words are announced, so they must never reach the log.
TEST(ScreenReader, EveryAnnouncementGoesThroughOneSeamThatLogsNoWords) {
    test::ensureCoreApplication();
    DesktopShell shell(QDBusConnection(QStringLiteral("kobble-no-bus")));
    app::AppShell& appShell = shell;
    test::LogLines log;
    screenReader::announce("Dentist at 3: bring the forms", 50);
    appShell.announce("Meeting with Dr. Lee in 5 minutes");
    appShell.announce("Couldn't save the note", 90);
    screenReader::announce("", 90);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("priority 50"), testing::HasSubstr("priority 90"),
                                                testing::HasSubstr("priority 90")));
    for (const auto& line : log.lines)
        for (const char* word : {"Dentist", "Lee", "note"})
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(word)));
}

// What a screen reader hears on the accessibility bus, as dbus-monitor prints it: each
// Announcement event of AT-SPI's object events, its path and arguments on one line.
struct AccessibilityBusMonitor {
    QProcess monitor;
    QString printed;
    explicit AccessibilityBusMonitor(const QString& address) {
        monitor.start(QStringLiteral("dbus-monitor"),
                      {QStringLiteral("--address"), address,
                       QStringLiteral("type='signal',interface='org.a11y.atspi.Event.Object',member='Announcement'")});
    }
    ~AccessibilityBusMonitor() {
        monitor.kill();
        monitor.waitForFinished();
    }
    // Reads until the monitor has printed `text`, or a test's patience is over.
    bool said(const QString& text) {
        for (QDeadlineTimer deadline(kobble::test::patienceMs); !printed.contains(text) && !deadline.hasExpired();)
            if (monitor.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                printed += QString::fromUtf8(monitor.readAllStandardOutput());
        return printed.contains(text);
    }
};

// An announcement reaches the accessibility bus as AT-SPI's Announcement event, from the
// application's root on the connection Qt's bridge keeps there: polite, or assertive at priority 90
// and above, interrupting what the screen reader says.
TEST(ScreenReader, AnnouncementsGoToTheAccessibilityBusAsAtSpiEvents) {
    test::ensureCoreApplication();
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    AccessibilityBusMonitor heard(bus.address());
    ASSERT_TRUE(heard.said(QStringLiteral("NameAcquired"))) << "dbus-monitor did not start";
    // As Qt's bridge names its connection once a screen reader asked for the bus.
    const QDBusConnection bridge = QDBusConnection::connectToBus(bus.address(), QStringLiteral("a11y"));
    ASSERT_TRUE(bridge.isConnected());
    const struct {
        const char* text;
        int priority;
        const char* politeness;
    } cases[] = {{"Saved to Documents", 50, "int32 1"}, {"Couldn't save the note", 90, "int32 2"}};
    for (const auto& c : cases) {
        screenReader::announce(c.text, c.priority);
        const QString text = QStringLiteral("variant       string \"%1\"").arg(QString::fromUtf8(c.text));
        ASSERT_TRUE(heard.said(text)) << heard.printed.toStdString();
        const QString event = heard.printed.mid(heard.printed.lastIndexOf(QStringLiteral("member=Announcement")));
        EXPECT_THAT(event.toStdString(), testing::HasSubstr(c.politeness)) << c.text;
    }
    EXPECT_THAT(heard.printed.toStdString(), testing::HasSubstr("path=/org/a11y/atspi/accessible/root;"));
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
