#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/LogLines.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/notifications/NotificationSchedule.hpp"
#include "platform/notifications/Notifications.hpp"
#include "platform/notifications/StorageNotice.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(Notifications, EscapesTheBodyAndCutsBothTexts) {
    EXPECT_EQ(Notifications::bodyText("<a href=\"x\">&</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
    EXPECT_EQ(Notifications::summaryText("Tom & <Jerry>"), "Tom & <Jerry>"); // the summary is never markup

    const std::string flags = [] {
        std::string s;
        for (int i = 0; i < 150; ++i) s += "\U0001F1EB\U0001F1F7";
        return s;
    }();
    const QString title = Notifications::summaryText(flags);
    EXPECT_TRUE(title.endsWith(QChar(0x2026)));
    EXPECT_EQ(title.size(), 99 * 4 + 1); // 99 whole flags, never half of one, and the ellipsis
    EXPECT_EQ(Notifications::summaryText(std::string(100, 'a')).size(), 100);

    // The cut comes before the escaping, so an entity is never cut in half.
    const QString body = Notifications::bodyText(std::string(500, '&'));
    EXPECT_TRUE(body.endsWith(QStringLiteral("&amp;") + QChar(0x2026)));
}

// A notification server on the private bus that records what it was asked to show.
class FakeServer final : public QDBusVirtualObject {
public:
    QList<QVariantList> shown;
    QList<uint> closed;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == u"CloseNotification") {
            closed.push_back(message.arguments().front().toUInt());
            connection.send(message.createReply());
            return true;
        }
        if (message.member() != u"Notify") return false;
        shown.push_back(message.arguments());
        connection.send(message.createReply(QVariant::fromValue(static_cast<uint>(shown.size()))));
        return true;
    }
};

// The fake server on a connection of its own, under the desktop's notifications name while it lives.
struct ServedBus {
    explicit ServedBus(const QString& connection) : name(connection) {
        test::ensureCoreApplication();
        bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        serving = bus.registerVirtualObject("/org/freedesktop/Notifications", &server) &&
                  bus.registerService("org.freedesktop.Notifications");
    }
    ~ServedBus() {
        bus.unregisterService("org.freedesktop.Notifications");
        QDBusConnection::disconnectFromBus(name);
    }

    QString name;
    QDBusConnection bus{QString()};
    FakeServer server;
    bool serving = false;
};

TEST(NotificationsLive, PostsEachNotificationToTheServer) {
    if (std::getenv("KOBBLE_TEST_BUS") == nullptr) GTEST_SKIP() << "needs a private session bus";
    ServedBus served("fake-notifications");
    ASSERT_TRUE(served.serving);
    const FakeServer& server = served.server;

    Notifications notifications;
    notifications.post("Build", "<b>passed</b>");
    notifications.post("Build", "<b>passed</b>");
    ASSERT_TRUE(test::runUntil([&] { return server.shown.size() >= 2; }));
    ASSERT_EQ(server.shown.size(), 2); // the same texts twice are two notifications
    const QVariantList& args = server.shown.front();
    EXPECT_EQ(args.at(3).toString(), "Build");
    EXPECT_EQ(args.at(4).toString(), "&lt;b&gt;passed&lt;/b&gt;");
    EXPECT_EQ(args.at(1).toUInt(), 0u); // never replaces an earlier one
}

// A notification with an action offers it as the server's default, for a click on the bubble, and
// runs what was asked once when the server says it was chosen; the signals of other
// notifications, and of one already closed, run nothing.
TEST(NotificationsLive, AChosenActionRunsOnceForItsOwnNotification) {
    if (std::getenv("KOBBLE_TEST_BUS") == nullptr) GTEST_SKIP() << "needs a private session bus";
    ServedBus served("fake-notifications-4");
    ASSERT_TRUE(served.serving);
    const FakeServer& server = served.server;
    const auto signal = [&](const char* name, uint id, const QVariant& more) {
        QDBusMessage message = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                          "org.freedesktop.Notifications", name);
        message << id << more;
        served.bus.send(message);
    };

    Notifications notifications;
    int momo = 0;
    int bo = 0;
    int pip = 0;
    notifications.post("A postcard from Momo", "It came all the way from far away.", "Read it",
                       [&] { ++momo; });
    notifications.post("A postcard from Bo", "", "Read it", [&] { ++bo; });
    notifications.post("A postcard from Pip", "", "Read it", [&] { ++pip; });
    ASSERT_TRUE(test::runUntil([&] { return server.shown.size() == 3; }));
    EXPECT_EQ(server.shown.front().at(5).toStringList(), (QStringList{"default", "Read it"}));

    // The server's answers and signals come in the order it sent them: the ids it gave are known
    // before any signal, and once Pip's has run, so have the others.
    signal("ActionInvoked", 7, QStringLiteral("default")); // someone else's
    signal("ActionInvoked", 1, QStringLiteral("default"));
    signal("ActionInvoked", 1, QStringLiteral("default"));
    signal("NotificationClosed", 2, 2u);
    signal("ActionInvoked", 2, QStringLiteral("default"));
    signal("ActionInvoked", 3, QStringLiteral("default"));
    ASSERT_TRUE(test::runUntil([&] { return pip > 0; }));
    EXPECT_EQ(momo, 1);
    EXPECT_EQ(bo, 0);
}

// Reminders wait in the app until due, sound when shown, and are withdrawn waiting or shown. The
// clock is moved by hand; the schedule's timer never has to fire.
TEST(NotificationsLive, ScheduledOnesShowWhenDueAndCanBeWithdrawn) {
    if (std::getenv("KOBBLE_TEST_BUS") == nullptr) GTEST_SKIP() << "needs a private session bus";
    ServedBus served("fake-notifications-2");
    ASSERT_TRUE(served.serving);
    const FakeServer& server = served.server;

    Notifications notifications;
    core::Date now{1000};
    NotificationSchedule schedule(notifications, [&now] { return now; });
    schedule.schedule("soon", "Too soon", "", now.adding(1));
    schedule.schedule("tea", "Tea", "Put the kettle on", now.adding(60));
    schedule.schedule("call", "Call", "Ring Sam", now.adding(120));
    schedule.schedule("gone", "Gone", "", now.adding(90));
    schedule.withdraw("gone");
    EXPECT_EQ(schedule.waiting(), (std::vector<std::string>{"call", "tea"}));
    EXPECT_EQ(schedule.nextDue(), now.adding(60));

    now = now.adding(61);
    schedule.deliverDue();
    EXPECT_EQ(schedule.waiting(), std::vector<std::string>{"call"});
    ASSERT_TRUE(test::runUntil([&] { return server.shown.size() == 1; }));
    EXPECT_EQ(server.shown.front().at(3).toString(), "Tea");
    EXPECT_FALSE(server.shown.front().at(6).toMap().contains("suppress-sound")); // the desktop's sound plays

    // Shown: withdrawing closes it on the server. Waiting: it never shows.
    QCoreApplication::processEvents();
    schedule.withdraw("tea");
    schedule.withdraw("call");
    ASSERT_TRUE(test::runUntil([&] { return server.closed.size() == 1; }));
    EXPECT_EQ(server.closed.front(), 1u);
    now = now.adding(3600);
    schedule.deliverDue();
    EXPECT_FALSE(schedule.nextDue());
    QCoreApplication::processEvents();
    EXPECT_EQ(server.shown.size(), 1);
}

// A run of failed saves is told once; after a save that worked, the next failure is told again.
TEST(NotificationsLive, StorageTroubleIsToldOncePerRunOfFailures) {
    if (std::getenv("KOBBLE_TEST_BUS") == nullptr) GTEST_SKIP() << "needs a private session bus";
    ServedBus served("fake-notifications-3");
    ASSERT_TRUE(served.serving);
    const FakeServer& server = served.server;

    Notifications notifications;
    StorageNotice notice(notifications);
    const std::optional<std::string> failed =
        "Couldn't save your latest changes. Your saved household is safe. Kobble will try again.";
    for (const auto& error : {std::optional<std::string>(), failed, failed, failed}) notice.update(error);
    ASSERT_TRUE(test::runUntil([&] { return server.shown.size() >= 1; }));
    notice.update(std::nullopt);
    notice.update(failed);
    ASSERT_TRUE(test::runUntil([&] { return server.shown.size() >= 2; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(server.shown.size(), 2);
    EXPECT_EQ(server.shown.front().at(3).toString(), "Kobble");
    EXPECT_EQ(server.shown.front().at(4).toString(), QString::fromStdString(*failed));
}

// Where nothing owns the server's name, the notifications go nowhere: the log says so once, however
// many are posted; where a server answers, it says nothing.
TEST(NotificationsLive, TheLogSaysOnceThatNoServerShowsThem) {
    if (std::getenv("KOBBLE_TEST_BUS") == nullptr) GTEST_SKIP() << "needs a private session bus";
    test::ensureCoreApplication();
    const auto told = [](const test::LogLines& log) {
        return std::ranges::count_if(log.lines, [](const std::string& line) {
            return line.starts_with("notifications: No notification server answers on the session bus");
        });
    };
    // The bus answers a call after every one made before it, and the event loop then hands out
    // those answers too.
    const auto answered = [] {
        (void)QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
        QCoreApplication::processEvents();
    };
    {
        test::LogLines log;
        Notifications notifications;
        notifications.post("One", "first", Notifications::Sound::silent, [](uint) {});
        notifications.post("Two", "second", "Open", [] {});
        ASSERT_TRUE(test::runUntil([&] { return told(log) >= 1; }));
        notifications.post("Three", "third");
        answered();
        EXPECT_EQ(told(log), 1);
    }
    ServedBus served("fake-notifications-4");
    ASSERT_TRUE(served.serving);
    test::LogLines log;
    Notifications notifications;
    notifications.post("Four", "fourth");
    ASSERT_TRUE(test::runUntil([&] { return served.server.shown.size() == 1; }));
    answered();
    EXPECT_EQ(told(log), 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
